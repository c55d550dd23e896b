// Start-up: module values, the application object, the four windows in their
// order (the three side windows after the first scene where that is later),
// then the message loop until the main window closes.
#include "common/ProgramEnvironment.h"
#include "game/core/RandomRange.h"
#include "game/uPlusszo.h"
#include "platform/Application.h"
#include "platform/FontPreload.h"
#include "platform/Fonts.h"
#include "platform/FontsBundled.h"
#include "platform/GraphicalDisplay.h"
#include "platform/Journal.h"
#include "platform/Picture.h"
#include "platform/Sound.h"
#include "platform/os/ProcessInfo.h"
#include "windows/uBongesz.h"
#include "windows/uEredmenyek.h"
#include "windows/uNevjegy.h"
#include "windows/uValasz.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    if (const std::string missing = platform::MissingDisplay(); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    // The windows are laid out in logical pixels, which Qt scales to the
    // screen's density (and to a user's own QT_SCALE_FACTOR or
    // QT_ENABLE_HIGHDPI_SCALING, which are left as they are).
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    platform::FontPreload fontPreload;
    ProgramRandom().Seed(os::ClockSeed());
    SetProgramEnvironment(ProgramEnvironmentFor(os::ExecutablePath()));

    // The menu bar stays inside the main window, whose layout counts on it, even
    // on desktops that would move it to a global menu.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    std::optional<platform::DisplayOpening> opening(std::in_place);
    QApplication qtApplication(argc, argv);
    opening.reset();
    // Ties the running windows to the desktop entry (and its icon) that starts them.
    QGuiApplication::setDesktopFileName(QStringLiteral("hu.kavrin.plusszo"));
    fontPreload.ApplicationCreated();
    // The stand-in face travels with the Windows program: registered before
    // the first text is measured, it is there whatever the system has.
    platform::RegisterBundledFonts(platform::BundledFontFiles(QCoreApplication::applicationDirPath()));
    qtApplication.setWindowIcon(platform::PngIcon(QStringLiteral(":/assets/plusszo.png")));
    // Every window is set in the design face, and so is whatever Qt lays out in
    // the default face (a line edit's first layout, message boxes): one face
    // fewer to open at start. After the icon, which gives the font thread time
    // to finish the list of faces this waits for.
    QApplication::setFont(platform::DesignFont(13));
    platform::Application application;
    application.SetTitle(QStringLiteral("Kavrin Plusszo"));

    application.CreateForm(frmPlusszo);
    frmPlusszo->SetSound(platform::MakeSound());
    // The journal lies beside the settings; opened at the first append, not read at start.
    frmPlusszo->SetJournal(platform::MakeJournal(ChooseJournalPlace(CurrentProgramEnvironment().settings)));
    application.CreateFormAfterFirstScene(frmValasz);
    application.CreateFormAfterFirstScene(frmNevjegy);
    application.CreateFormAfterFirstScene(frmBongesz);
    application.CreateFormAfterFirstScene(frmEredmenyek);

    const int result = application.Run();
    fontPreload.Wait();
    return result;
}
