// The mouse on a game shown above or below 100 %.
//
// Qt for WebAssembly 6.4 finds the window under the mouse, its title bar and
// its edges with the mouse's place in the page's CSS pixels against the
// windows' places in the program's pixels, and then delivers the place as
// if it were in CSS pixels. At a page scale of 1 the two are the same. At
// any other scale a press outside the program-sized corner of the canvas
// finds no window (at 169 % nothing right of x = 705 or below y = 473 could
// be clicked), and a side window took its presses at a place scaled from the
// screen's corner, not its own.
//
// So the page's mouse reaches Qt in the program's pixels: the place an event
// carries (offsetX/offsetY of a pointer event, clientX/clientY of a wheel,
// from which Qt's wheel handler measures) is replaced, before Qt's own
// handlers read it, by the same place divided by the scale. Qt then finds
// the right window, title bar button and edge, and moves a dragged window by
// the mouse's own distance. The one step of Qt's that still takes the place
// for CSS pixels, its conversion of what it delivers to the program's
// pixels, divides it once more; the application's filter below multiplies
// the places of each mouse event it delivers back, before any window sees
// them. Touch is untouched: Qt reads fingers in CSS pixels throughout.
// Qt's own record of where the mouse is (QCursor::pos) stays as Qt keeps it:
// the program never asks for it, and set from here it makes Qt send the
// windows the same move again and again.
#include "platform/web/BrowserMouseScale.h"

#include <emscripten.h>
#include <emscripten/bind.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <QtGui/private/qeventpoint_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <string>

namespace {

// The factor Qt shows the game at now: CSS pixels for each of the program's.
double mouseScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? QHighDpiScaling::factor(screen) : 1.0;
}

// Places the page's mouse in the program's pixels for Qt's handlers on the
// canvas: listeners on the canvas's parent in the capture phase run before
// them, on the same event object. The replaced places are plain properties
// of that one event; nothing else of it changes.
EM_JS(void, plusszo_scale_mouse_on_page, (const char* canvasId), {
    var canvas = document.getElementById(UTF8ToString(canvasId));
    if (!canvas || !canvas.parentNode)
        return;
    function scaled(event, xName, yName, fromX, fromY) {
        var scale = Module.plusszoMouseScale();
        if (!(scale > 0) || Math.abs(scale - 1) < 1e-9)
            return;
        Object.defineProperty(event, xName, { configurable: true, value: fromX + Math.round((event[xName] - fromX) / scale) });
        Object.defineProperty(event, yName, { configurable: true, value: fromY + Math.round((event[yName] - fromY) / scale) });
    }
    function pointer(event) {
        if (event.pointerType === 'mouse' && event.target === canvas)
            scaled(event, 'offsetX', 'offsetY', 0, 0);
    }
    function wheel(event) {
        if (event.target !== canvas)
            return;
        var box = canvas.getBoundingClientRect();
        scaled(event, 'clientX', 'clientY', box.left, box.top);
    }
    ['pointerdown', 'pointermove', 'pointerup', 'pointerenter', 'pointerleave', 'pointercancel'].forEach(function (name) {
        canvas.parentNode.addEventListener(name, pointer, true);
    });
    canvas.parentNode.addEventListener('wheel', wheel, { capture: true, passive: true });
});

// Gives the mouse events Qt delivers to a window the places they had in the
// program's pixels before Qt's last conversion divided them by the scale.
class MouseScaleFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType() || !event->spontaneous() || !isMouseEvent(event->type()))
            return false;
        auto* pointer = static_cast<QSinglePointEvent*>(event);
        if (pointer->pointingDevice() == nullptr ||
            pointer->pointingDevice()->type() != QInputDevice::DeviceType::Mouse ||
            synthesized(*event) || pointer->pointCount() != 1)
            return false;
        const QWindow* window = static_cast<QWindow*>(watched);
        if (qFuzzyCompare(QHighDpiScaling::factor(window), 1.0))
            return false;
        QEventPoint& point = pointer->point(0);
        const QPointF local = QHighDpi::toNativeLocalPosition(point.position(), window);
        const QPointF global = QHighDpi::toNativeGlobalPosition(point.globalPosition(), window);
        QMutableEventPoint::setPosition(point, local);
        QMutableEventPoint::setScenePosition(point, local);
        QMutableEventPoint::setGlobalPosition(point, global);
        return false;
    }

private:
    // A press that Qt made of a finger's touch was in the program's pixels
    // all along.
    static bool synthesized(QEvent& event)
    {
        if (event.type() == QEvent::Wheel)
            return static_cast<QWheelEvent&>(event).source() != Qt::MouseEventNotSynthesized;
        if (event.type() == QEvent::Enter)
            return false;
        return static_cast<QMouseEvent&>(event).source() != Qt::MouseEventNotSynthesized;
    }

    static bool isMouseEvent(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
            return true;
        default:
            return false;
        }
    }
};

}  // namespace

EMSCRIPTEN_BINDINGS(plusszo_mouse_scale)
{
    emscripten::function("plusszoMouseScale", &mouseScale);
}

namespace platform {

void ScaleMouseToPage()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QCoreApplication::instance()->installEventFilter(new MouseScaleFilter(QCoreApplication::instance()));
    plusszo_scale_mouse_on_page(screen->name().toStdString().c_str());
}

}  // namespace platform
