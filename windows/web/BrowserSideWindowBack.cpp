#include "windows/web/BrowserSideWindowBack.h"

#include "platform/Application.h"

#include <emscripten.h>
#include <emscripten/bind.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QVariant>

namespace {

// The page's side (window.plusszoBack); a page without it keeps no entry.
EM_JS(void, plusszoSideWindowOpened, (), {
    if (window.plusszoBack)
        window.plusszoBack.opened('side', function () { Module.plusszoSideWindowBack(); });
});

EM_JS(void, plusszoSideWindowClosed, (), {
    if (window.plusszoBack)
        window.plusszoBack.closed('side');
});

// Tells the page when the window is no longer on it, however it closed.
class HiddenWatch : public QObject {
public:
    explicit HiddenWatch(QDialog& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            plusszoSideWindowClosed();
        return false;
    }
};

// Back: the side window open over the game gets Esc, as from its close key;
// the window decides what leaving it means.
void sideWindowBack()
{
    platform::RunGuarded([] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr)
            return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &escape);
    });
}

}  // namespace

namespace platform {

void FollowBackWhileOpen(QDialog& window)
{
    if (!window.property("followsBack").toBool()) {
        window.setProperty("followsBack", true);
        new HiddenWatch(window);
    }
    if (window.isVisible())
        plusszoSideWindowOpened();
}

}  // namespace platform

EMSCRIPTEN_BINDINGS(plusszo_side_window_back)
{
    emscripten::function("plusszoSideWindowBack", &sideWindowBack);
}
