// The results window as the page shows it, where a finger may be the only input.
#pragma once

class TfrmEredmenyek;

namespace platform {

// Readies the results window before it opens on the page: its buttons and
// switch at least 44 CSS pixels high, their texts and the window's readable
// at the page's scale, the top right corner kept free for the close key.
void FitResultsToFingers(TfrmEredmenyek& window);

}  // namespace platform
