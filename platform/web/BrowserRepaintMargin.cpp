// On the page the program's pixels go to the page's at the scale the game is
// shown at (BrowserPageScale.cpp), and the page's to the canvas's at the
// page's pixel ratio, each step rounded (Qt for WebAssembly 6.4). Where either
// factor is not whole, a piece's edge may fall in a page pixel that its place,
// rounded, leaves out: a page pixel around it (1 / scale of the program's
// pixels) takes that in. Their product alone can be whole when neither is
// (a window a little smaller than the game at a ratio of 1.5 is about 1).
#include "platform/RepaintMargin.h"

#include "platform/web/BrowserPageScale.h"

#include <QWidget>

#include <cmath>

namespace platform {

namespace {

bool whole(double value) { return std::abs(value - std::round(value)) < 1e-6; }

}  // namespace

int RepaintMargin(const QWidget& widget)
{
    const double scale = PageScale();
    const double pageRatio = widget.devicePixelRatioF() / scale;
    if (whole(scale) && whole(pageRatio))
        return 0;
    return static_cast<int>(std::ceil(1 / scale - 1e-9));
}

}  // namespace platform
