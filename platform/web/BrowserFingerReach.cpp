// The reach of a finger on the page: 24 CSS pixels, whatever the scale the
// page shows the game at. Qt turns a touch into mouse events that carry the
// touch screen as their device; a mouse's press reaches only what is under it.
#include "platform/FingerReach.h"

#include "platform/web/BrowserPageScale.h"

#include <QInputDevice>
#include <QMouseEvent>

namespace platform {

namespace {

constexpr double FingerReachCss = 24;  // CSS px around a piece made for dragging

bool fromTouch(const QMouseEvent& event)
{
    return event.device() != nullptr && event.device()->type() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

double FingerReach(const QMouseEvent& press) { return fromTouch(press) ? FingerReachCss / PageScale() : 0; }

}  // namespace platform
