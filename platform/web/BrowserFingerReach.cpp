// The reach of a finger on the page. Qt turns a touch into mouse events for
// the widget under the finger; when that is not a widget made for dragging
// but one lies within reach, the press, the moves and the release are handed
// to it instead, each at the finger's place in that widget's coordinates (so
// a drag keeps the distance between the finger and what it drags).
#include "platform/web/BrowserFingerReach.h"

#include "platform/web/BrowserPageScale.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double FingerReachCss = 24;  // CSS px around a widget made for dragging

bool fromTouch(const QMouseEvent& event)
{
    // Qt's mouse events made from a touch carry the touch screen as their device.
    return event.device() != nullptr && event.device()->type() == QInputDevice::DeviceType::TouchScreen;
}

bool madeForDragging(const QWidget& widget) { return widget.property("fingerReach").toBool(); }

// How far a point is from a widget's rectangle, in the program's pixels.
double distance(const QWidget& widget, const QPoint& global)
{
    const QRect rect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    const int dx = std::max({rect.left() - global.x(), 0, global.x() - rect.right()});
    const int dy = std::max({rect.top() - global.y(), 0, global.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

class FingerReach : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr)
            return false;
        auto& mouse = *static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress) {
            if (!fromTouch(mouse) || madeForDragging(*widget))
                return false;
            target_ = nearest(*widget, mouse.globalPosition().toPoint());
            if (target_ == nullptr)
                return false;
        }
        if (target_ == nullptr || widget == target_)
            return false;
        QPointer<QWidget> target = target_;
        if (type == QEvent::MouseButtonRelease)
            target_ = nullptr;
        const QPointF local = target->mapFromGlobal(mouse.globalPosition());
        QMouseEvent handed(type, local, mouse.scenePosition(), mouse.globalPosition(), mouse.button(), mouse.buttons(),
                           mouse.modifiers(), mouse.pointingDevice());
        QCoreApplication::sendEvent(target, &handed);
        return true;
    }

private:
    // The widget made for dragging nearest to the touch, within reach. Only
    // a touch on what lies around it counts (the scene an island stands in),
    // not one on a control of its own nearby.
    static QWidget* nearest(const QWidget& touched, const QPoint& global)
    {
        const double reach = FingerReachCss / PageScale();
        QWidget* best = nullptr;
        double bestDistance = reach;
        for (QWidget* candidate : touched.window()->findChildren<QWidget*>()) {
            if (!madeForDragging(*candidate) || !candidate->isVisible() || !candidate->isEnabled())
                continue;
            const QWidget* around = candidate->parentWidget();
            if (around == nullptr || (around != &touched && !around->isAncestorOf(&touched)))
                continue;
            const double d = distance(*candidate, global);
            if (d <= bestDistance) {
                best = candidate;
                bestDistance = d;
            }
        }
        return best;
    }

    QPointer<QWidget> target_;  // the widget a touch was handed to, until its release
};

}  // namespace

void ExtendFingerReach()
{
    qApp->installEventFilter(new FingerReach(qApp));
}

}  // namespace platform
