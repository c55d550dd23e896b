// Application::Run in the browser. The page's canvas is the screen, sized by
// the page to the main window's design size (scaled to the browser's window):
// the main window fills it, without a frame, and follows the scale the page
// shows it at when the browser's window changes. Its message loop is the
// browser's own, so Run hands over and does not come back.
//
// A tab is closed without asking, and the browser's storage cannot be
// waited for then: what the main window keeps when it closes (its settings)
// is kept as soon as a choice in one of its lists changes, by the same close
// handler, asked through a close event that leaves the window open.
//
// The side windows are created once the first scene has been drawn and the
// page has a moment with nothing to do (or at once, by a command that needs
// one): every function a start runs is compiled first, and on a small
// machine creating them beside the browser's drawing of the first frame
// would hold that frame back. The page is told then too, and fetches the
// scripts it keeps for later (plusszoFirstScene in index.html).
#include "platform/Application.h"
#include "platform/web/BrowserMouseScale.h"
#include "platform/web/BrowserPageScale.h"

#include <emscripten.h>
#include <emscripten/bind.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

namespace platform {

namespace {

// The longest the page's wait for a moment with nothing to do may take, in ms.
constexpr int IdleWaitLimit = 2000;

EM_JS(void, plusszoWhenIdle, (int limit), {
  var then = function () {
    Module['plusszoCreateWaitingWindows']();
    if (window.plusszoFirstScene)
      window.plusszoFirstScene();
  };
  if (typeof requestIdleCallback === 'function')
    requestIdleCallback(then, { timeout: limit });
  else
    setTimeout(then, 0);
});

void keepOnEveryChoice(QWidget* main)
{
    for (QComboBox* list : main->findChildren<QComboBox*>()) {
        QObject::connect(list, &QComboBox::currentIndexChanged, main, [main] {
            // After the change has been handled in full (the new limit set).
            QTimer::singleShot(0, main, [main] {
                QCloseEvent keep;
                QApplication::sendEvent(main, &keep);
            });
        });
    }
}

// Runs a function once the main window's first drawing is done. The drawing
// comes from the window's first expose (or a later update request, sent to
// the window or to the widget); a timer started then fires in a later turn of
// the browser's loop, after the frame has gone to the page.
class AfterFirstDrawing : public QObject {
public:
    AfterFirstDrawing(QWidget* main, std::function<void()> then) : QObject(main), then_(std::move(then))
    {
        main->installEventFilter(this);
        if (QWindow* window = main->windowHandle())
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!started_ && (type == QEvent::Expose || type == QEvent::UpdateRequest || type == QEvent::Paint)) {
            started_ = true;
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> then = std::move(then_);
                deleteLater();
                then();
            });
        }
        return false;
    }

private:
    bool started_ = false;
    std::function<void()> then_;
};

}  // namespace

int Application::Run()
{
    QWidget* main = MainForm();
    if (main == nullptr)
        return 0;
    keepOnEveryChoice(main);
    main->showFullScreen();
    FollowPageScale();
    ScaleMouseToPage();
    new AfterFirstDrawing(main, [] { plusszoWhenIdle(IdleWaitLimit); });
    return QApplication::exec();
}

}  // namespace platform

EMSCRIPTEN_BINDINGS(plusszo_waiting_windows)
{
    emscripten::function("plusszoCreateWaitingWindows", &platform::Application::CreateWaitingWindows);
}
