// Application::Run on the desktop: the main window as its state says, then
// the message loop. The browser has its own (platform/web/BrowserApplicationRun.cpp).
#include "platform/Application.h"

#include <QApplication>

namespace platform {

int Application::Run()
{
    QWidget* main = MainForm();
    if (main == nullptr)
        return 0;
    createAfterFirstScene();
    if (main->windowState() & Qt::WindowMaximized)
        main->showMaximized();
    else
        main->show();
    return QApplication::exec();
}

}  // namespace platform
