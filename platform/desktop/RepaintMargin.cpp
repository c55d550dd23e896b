// On the desktop the program's pixels go to the screen's at the window's
// pixel ratio, rounded once: a ratio that is not whole (a desktop's 125%)
// needs a screen pixel's worth around a piece.
#include "platform/RepaintMargin.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

int RepaintMargin(const QWidget& widget)
{
    const double ratio = widget.devicePixelRatioF();
    if (ratio == std::floor(ratio))
        return 0;
    return std::max(1, static_cast<int>(std::ceil(1 / ratio - 1e-9)));
}

}  // namespace platform
