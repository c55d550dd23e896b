// Start-up: module values, the application object, the four windows in their
// order, then the message loop until the main window closes.
#include "Application.h"
#include "ProcessInfo.h"
#include "ProgramEnvironment.h"
#include "uBongesz.h"
#include "uNevjegy.h"
#include "uPlusszo.h"
#include "uValasz.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    InitProgramEnvironment(os::ExecutablePath(), os::ClockSeed());

    // The windows are laid out in pixels and do not scale with the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication qtApplication(argc, argv);
    qtApplication.setWindowIcon(QIcon(QStringLiteral(":/assets/plusszo.png")));
    platform::Application application;
    application.SetTitle(QStringLiteral("Kavrin Plusszo"));

    application.CreateForm(frmPlusszo);
    application.CreateForm(frmValasz);
    application.CreateForm(frmNevjegy);
    application.CreateForm(frmBongesz);

    return application.Run();
}
