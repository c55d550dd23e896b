// The mouse on a game shown above or below 100 %.
//
// Qt for WebAssembly 6.4 takes the mouse's place on the canvas in the page's
// CSS pixels and mixes it with places in the program's pixels: it finds the
// window under the mouse against the windows' places in CSS pixels, but
// decides whether the mouse is inside that window, where its title bar, its
// buttons and edges are, and where the mouse is in it, in the program's
// pixels. At a page scale of 1 the two are the same. At any other scale a
// press outside the program-sized corner of the canvas was thrown away (at
// 169 % nothing right of x = 705 or below y = 473 could be clicked), and a
// side window took its presses at a place scaled from the screen's corner.
//
// So, for each pointer event of the page's mouse, before Qt's handlers read it:
// - the window under the mouse is found here, in CSS pixels as Qt finds it,
//   and given the mouse for that event (Qt's own mouse grab: a window that
//   holds it gets the event whatever Qt would find); while a button is held,
//   the window it was pressed in keeps it, as Qt would;
// - the place the event carries (its offsetX/offsetY) is replaced by the same
//   place in the program's pixels, so that Qt's tests of the window, its
//   title bar and edges, and a dragged window's moves, are in one measure;
// - what Qt then delivers to the window it converts from CSS pixels to the
//   program's, dividing by the scale once too often: the application's filter
//   below gives each such event back the places it had.
// The wheel has none of Qt's title bars or edges to find: it is delivered
// here, whole, in place of Qt's own handler. A window of Qt's that holds the
// mouse itself (an open list) keeps it. Touch is untouched: Qt reads fingers
// in CSS pixels throughout. Qt's record of where the mouse is (QCursor::pos)
// stays Qt's own: the program never asks for it, and set from here it makes
// Qt send the windows the same move again and again.
#include "platform/web/BrowserMouseScale.h"

#include <emscripten.h>
#include <emscripten/bind.h>

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qeventpoint_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <optional>
#include <string>

namespace {

// The window given the mouse for the event being read (null when none was),
// the window a held button was pressed in, and while Qt reads the event,
// where the mouse is on the screen in the program's pixels.
QPointer<QWindow> aimed;
QPointer<QWindow> pressed;
std::optional<QPointF> reading;

// The factor Qt shows the game at now: CSS pixels for each of the program's.
double mouseScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? QHighDpiScaling::factor(screen) : 1.0;
}

// A place on the canvas, in CSS pixels, on Qt's screen in CSS pixels.
QPointF onScreen(const QScreen& screen, double x, double y)
{
    return screen.handle()->geometry().topLeft() + QPointF(x, y);
}

// The top window at a place on the canvas, in CSS pixels, as Qt finds it.
QWindow* windowAt(double x, double y)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return nullptr;
    return screen->handle()->topLevelAt(onScreen(*screen, x, y).toPoint());
}

// Before Qt reads a pointer event of the mouse at (x, y) on the canvas, in CSS px.
void aimMouse(double x, double y, int buttons, bool press)
{
    aimed = nullptr;
    reading.reset();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        reading = QHighDpi::fromNativeGlobalPosition(onScreen(*screen, x, y), screen);
    if (QApplication::activePopupWidget() != nullptr)
        return;
    QWindow* window = buttons != 0 && !press && pressed ? pressed.data() : windowAt(x, y);
    if (press)
        pressed = window;
    if (window != nullptr && window->setMouseGrabEnabled(true))
        aimed = window;
}

// After Qt has read it: the mouse is Qt's again, unless a list that opened
// meanwhile holds it.
void mouseRead(int buttons)
{
    if (aimed && QApplication::activePopupWidget() == nullptr)
        aimed->setMouseGrabEnabled(false);
    aimed = nullptr;
    reading.reset();
    if (buttons == 0)
        pressed = nullptr;
}

// A turn of the wheel at (x, y) on the canvas in CSS px, its distances as the
// page gives them (in pixels, lines or pages); true when a window took it.
bool wheel(double x, double y, double deltaX, double deltaY, int deltaMode, int modifiers)
{
    QWindow* window = windowAt(x, y);
    if (window == nullptr || window->handle() == nullptr)
        return false;
    // As Qt reads the page's wheel: its distances in pixels, turned the other way.
    static constexpr int perMode[] = {-1, -12, -20};  // pixel, line, page
    const int factor = deltaMode >= 0 && deltaMode <= 2 ? perMode[deltaMode] : 0;
    const QPoint distance(static_cast<int>(deltaX * factor), static_cast<int>(deltaY * factor));
    const QPointF global = onScreen(*window->screen(), x, y);
    const QPointF local = global - window->handle()->geometry().topLeft();
    return QWindowSystemInterface::handleWheelEvent(window, local, global, distance, distance,
                                                    Qt::KeyboardModifiers(modifiers));
}

// Places the page's mouse in the program's pixels for Qt's handlers on the
// canvas: listeners on the canvas's parent in the capture phase run before
// them, on the same event object; the canvas's own listener added here runs
// after them. The replaced places are plain properties of that one event.
EM_JS(void, plusszo_scale_mouse_on_page, (const char* canvasId), {
    var canvas = document.getElementById(UTF8ToString(canvasId));
    if (!canvas || !canvas.parentNode)
        return;
    var names = ['pointerdown', 'pointermove', 'pointerup', 'pointerenter', 'pointerleave', 'pointercancel'];
    function before(event) {
        if (event.pointerType !== 'mouse' || event.target !== canvas)
            return;
        var box = canvas.getBoundingClientRect();
        var x = event.clientX - box.left, y = event.clientY - box.top;
        Module.plusszoAimMouse(x, y, event.buttons, event.type === 'pointerdown');
        var scale = Module.plusszoMouseScale();
        if (scale > 1 + 1e-9) {
            Object.defineProperty(event, 'offsetX', { configurable: true, value: Math.round(x / scale) });
            Object.defineProperty(event, 'offsetY', { configurable: true, value: Math.round(y / scale) });
        }
    }
    function after(event) {
        if (event.pointerType === 'mouse')
            Module.plusszoMouseRead(event.buttons);
    }
    names.forEach(function (name) {
        canvas.parentNode.addEventListener(name, before, true);
        canvas.addEventListener(name, after);
    });
    canvas.parentNode.addEventListener('wheel', function (event) {
        if (event.target !== canvas)
            return;
        event.stopPropagation();
        var box = canvas.getBoundingClientRect();
        var modifiers = (event.shiftKey ? 0x02000000 : 0) | (event.ctrlKey ? 0x04000000 : 0) |
                        (event.altKey ? 0x08000000 : 0) | (event.metaKey ? 0x10000000 : 0);
        if (Module.plusszoMouseWheel(event.clientX - box.left, event.clientY - box.top, event.deltaX, event.deltaY,
                                     event.deltaMode, modifiers))
            event.preventDefault();
    }, { capture: true, passive: false });
});

// Gives the mouse events Qt delivers to a window the places they had in the
// program's pixels before Qt's last conversion divided them by the scale.
class MouseScaleFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!reading || !watched->isWindowType() || !event->spontaneous() || !fromPageMouse(*event))
            return false;
        const QWindow* window = static_cast<QWindow*>(watched);
        QEventPoint& point = static_cast<QSinglePointEvent*>(event)->point(0);
        const QPointF local = window->mapFromGlobal(*reading);
        QMutableEventPoint::setPosition(point, local);
        QMutableEventPoint::setScenePosition(point, local);
        QMutableEventPoint::setGlobalPosition(point, *reading);
        return false;
    }

private:
    // A mouse event from Qt's handling of the page's mouse; a press Qt made
    // of a finger's touch was in the program's pixels all along.
    static bool fromPageMouse(const QEvent& event)
    {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            return mouse.source() == Qt::MouseEventNotSynthesized && mouse.pointingDevice() != nullptr &&
                   mouse.pointingDevice()->type() == QInputDevice::DeviceType::Mouse;
        }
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
    emscripten::function("plusszoAimMouse", &aimMouse);
    emscripten::function("plusszoMouseRead", &mouseRead);
    emscripten::function("plusszoMouseWheel", &wheel);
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
