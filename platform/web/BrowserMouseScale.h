// The page's mouse on the game at any page scale.
#pragma once

namespace platform {

// From now on every press, move, release and wheel of the page's mouse
// reaches the window under it at its place in the program's pixels, whatever
// the scale the page shows the game at. Called once the main window exists.
void ScaleMouseToPage();

}  // namespace platform
