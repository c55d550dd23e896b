// A finger is wider than a mouse pointer: a touch that starts near a widget
// made for dragging picks that widget up.
#pragma once

namespace platform {

// From now on a touch that starts within a finger's reach (24 CSS pixels on
// the page) of a visible widget whose "fingerReach" property is true, and
// not on it, goes to that widget, with the moves and the release that follow,
// at the finger's own place. Called once the main window exists.
void ExtendFingerReach();

}  // namespace platform
