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
#include "platform/Application.h"
#include "platform/web/BrowserPageScale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QTimer>

namespace platform {

namespace {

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

}  // namespace

int Application::Run()
{
    QWidget* main = MainForm();
    if (main == nullptr)
        return 0;
    keepOnEveryChoice(main);
    main->showFullScreen();
    FollowPageScale();
    return QApplication::exec();
}

}  // namespace platform
