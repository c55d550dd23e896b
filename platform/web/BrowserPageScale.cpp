// The scale of the game on the page, changed while it runs. The page shows the
// main window at its design size times a scale that fits the browser's window,
// sets the canvas's size to match and writes the scale into the canvas's
// data-scale attribute: when the page opens, and again whenever the browser's
// window changes (a phone or tablet turned, a window resized). The program
// starts with the scale of that moment (QT_SCALE_FACTOR, which Qt reads once)
// and takes each new one here: the game goes on as it was, only the number of
// screen pixels for each of its own pixels changes.
//
// While the program runs, the screen's own factor (multiplied with the one it
// started with) is what can change in Qt. With it set, Qt's handling of a
// resized canvas does the rest: the canvas's render size (sharp at the device
// pixel ratio), the screen, and the full-screen main window on it. Windows
// open over the game (a side window, an open list) keep their size and their
// place on the game in the program's pixels.
#include "platform/web/BrowserPageScale.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <string>
#include <vector>

namespace {

// The factor the program was started with (1 when the page set none).
double startScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && scale > 0 ? scale : 1.0;
}

// The scale the program shows itself at now.
double shownScale = 0;

// The scale the page gives the screen's canvas (its id is the screen's name);
// 0 when it gives none.
double pageScale(const QScreen& screen)
{
    using emscripten::val;
    const val canvas = val::global("document").call<val>("getElementById", screen.name().toStdString());
    if (canvas.isNull() || canvas.isUndefined())
        return 0;
    const val scale = canvas["dataset"]["scale"];
    return scale.isString() ? QString::fromStdString(scale.as<std::string>()).toDouble() : 0;
}

void scaleTo(QScreen& screen, double scale)
{
    // Where the other windows are on the screen, in the program's pixels.
    // Qt may have taken the canvas's new place and size already (its own
    // handler of the same event), but not yet told the screen object: the
    // screen object's top left corner is still the one those windows were
    // placed against, in the factor in force until now.
    struct Kept {
        QPointer<QWindow> window;
        QRect onScreen;  // with the screen's top left corner at 0, 0
    };
    const QPoint origin = screen.geometry().topLeft();
    const qreal factor = QHighDpiScaling::factor(&screen);
    std::vector<Kept> kept;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() == nullptr || !window->isVisible() || (window->windowStates() & Qt::WindowFullScreen))
            continue;
        const QRect native = window->handle()->geometry();
        kept.push_back({window, QRect((native.topLeft() - origin) / factor, native.size() / factor)});
    }

    shownScale = scale;
    QHighDpiScaling::setScreenFactor(&screen, scale / startScale());
    // Qt's own handling of a resized canvas, now in the new factor.
    emscripten::val::module_property("qtResizeAllScreens")(emscripten::val::undefined());
    QWindowSystemInterface::flushWindowSystemEvents();

    for (const Kept& k : kept) {
        if (k.window)
            k.window->setGeometry(k.onScreen.translated(screen.geometry().topLeft()));
    }
}

// Takes the page's scale when it differs from the one shown.
void followPage(emscripten::val /*event*/)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const double scale = pageScale(*screen);
    if (scale > 0 && qAbs(scale - shownScale) > 1e-9)
        scaleTo(*screen, scale);
}

}  // namespace

EMSCRIPTEN_BINDINGS(plusszo_page_scale)
{
    emscripten::function("plusszoFollowPageScale", &followPage);
}

namespace platform {

void FollowPageScale()
{
    shownScale = startScale();
    // The page's own handler of the same event comes first (the page set it
    // up before the program was loaded): the canvas has its new size and scale.
    emscripten::val::global("window").call<void>("addEventListener", std::string("resize"),
                                                 emscripten::val::module_property("plusszoFollowPageScale"));
    // The window may have changed while the program was loading.
    followPage(emscripten::val::undefined());
}

double PageScale() { return shownScale > 0 ? shownScale : startScale(); }

}  // namespace platform
