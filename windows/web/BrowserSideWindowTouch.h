// A side window as the page shows it, where a finger may be the only input.
#pragma once

class QDialog;

namespace platform {

// Readies a side window before it opens on the page: inside the game's area
// whatever its scale, with a close key of at least 44 CSS pixels in its top right
// corner that does what Esc does, with swipes scrolling its pages, and
// without the address line, which would show where the page keeps its files.
void FitSideWindowToPage(QDialog& window);

}  // namespace platform
