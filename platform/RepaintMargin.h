// How far around a painted piece its repaint reaches. Where the program's
// pixels do not fall whole on the screen's, a piece's edge lies within screen
// pixels that its place alone, rounded to them, may leave out, and a piece
// that moved away would leave a line of them behind.
#pragma once

class QWidget;

namespace platform {

// The margin, in the program's pixels, a repaint of a piece of this widget
// takes around the piece's place: 0 where every pixel falls whole.
int RepaintMargin(const QWidget& widget);

}  // namespace platform
