// A finger is wider than a mouse pointer: a touch that lands just beside a
// piece made for dragging still picks it up.
#pragma once

class QMouseEvent;

namespace platform {

// How far, in the program's pixels, around a piece made for dragging this
// press still reaches it: a finger's reach for a press made by a touch, none
// for a mouse's.
double FingerReach(const QMouseEvent& press);

}  // namespace platform
