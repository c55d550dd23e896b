// The start and the end of a sitting. At the start: a fresh state, the
// settings (the window's placement and the chosen limit), then what this start
// asks for (a teacher's link; in the browser also the operation the child
// chose last time), and the first exercise. During it: the child's choices
// handed on (the browser's address shows them as a link), and the menu's
// pages. At the end: the settings saved first. A failed save keeps the window
// open so that the next close can try again, but never traps the user: a
// second failure in a row offers to quit without saving, and a desktop that is
// ending the session is never held up.
#include "game/uPlusszo.h"

#include "common/ProgramEnvironment.h"
#include "common/qt/FormPlacement.h"
#include "platform/Application.h"
#include "platform/StartChoices.h"
#include "windows/EmbeddedPages.h"
#include "windows/uBongesz.h"
#include "windows/uEredmenyek.h"
#include "windows/uNevjegy.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>

#include <exception>

namespace {

platform::StartOperation operationOf(bool addition)
{
    return addition ? platform::StartOperation::Addition : platform::StartOperation::Subtraction;
}

}  // namespace


void TfrmPlusszo::FormCreate()
{
    // A fresh state, nothing of it shown yet: the first cloud tick ahead, the
    // figure facing right, the counters at 0, no jump yet, the limit 10; the
    // scene's pieces as drawn.
    state_ = game::GameState{};
    shown_ = {};
    state_.SetPieces(pnlFo->Pieces());
    pnlFo->BuildWaveStrip();
    LoadSettings();
    followStartChoices();
    arrangeClientArea();
    state_.SetSceneSize({pnlFo->width(), pnlFo->height()});

    pnlFo->BlendCloudsWithSky();
    state_.ParkClouds(frameGeometry().width());  // until the first tick
    NewExercise();
}

void TfrmPlusszo::LoadSettings()
{
    // All values come from one reading of the file.
    const SettingsSession settings(IniReadFileName());
    LoadFormPlacement(*this, settings);
    std::int32_t index = settings.ReadInteger("Beall", "Hatar", 0);
    // An index the list does not have (a number of one's own is stored as
    // -1) would leave an empty text and no limit; the first entry is taken
    // instead.
    if (index < 0 || index >= static_cast<std::int32_t>(game::LimitEntries.size()))
        index = 0;
    state_.ChooseLimitEntry(index);
    // A file without the key plays with sound.
    soundOn_ = settings.ReadBool("Beall", "Hang", true);
    // A file without the key draws the exercises as they always were.
    state_.SetPracticeMissed(settings.ReadBool("Beall", "Gyakorol", false));
}

void TfrmPlusszo::followStartChoices()
{
    const platform::StartRequest asked = platform::ProgramStartChoices().Asked();
    if (asked.operation)
        state_.ChooseOperation(*asked.operation == platform::StartOperation::Addition);
    // An entry's number picks that entry; another number stands in the list
    // as if a child had typed it. Nothing is stored for a link's choice.
    if (asked.limit)
        state_.ChooseLimitEntry(game::LimitEntryOf(*asked.limit), *asked.limit);
    // A class may start silent ("hang=ki").
    if (asked.sound)
        soundOn_ = *asked.sound;
    // A teacher may have the missed exercises practised ("gyakorol=be").
    if (asked.practice)
        state_.SetPracticeMissed(*asked.practice);
}

// The choice in force after a child's change, and a changed operation as
// the one to start with next time; a text that is no limit leaves the limit
// in force, which is handed on again.
void TfrmPlusszo::handOnChoice(bool operationChanged)
{
    const platform::StartOperation operation = operationOf(state_.AdditionChosen());
    if (operationChanged)
        platform::ProgramStartChoices().RememberOperation(operation);
    platform::ProgramStartChoices().ShowChoice(operation, state_.Limit());
}

void TfrmPlusszo::Sg1Click()
{
    followSideWindows();
    ShowEmbeddedPage(HelpPage);
}

void TfrmPlusszo::Vsrls1Click()
{
    followSideWindows();
    ShowEmbeddedPage(PurchasePage);
}

void TfrmPlusszo::Nevjegy1Click()
{
    followSideWindows();
    if (frmNevjegy != nullptr)
        frmNevjegy->exec();
}

void TfrmPlusszo::followSideWindows()
{
    platform::Application::CreateWaitingWindows();
    for (QDialog* side : {static_cast<QDialog*>(frmBongesz), static_cast<QDialog*>(frmNevjegy),
                          static_cast<QDialog*>(frmEredmenyek)})
        if (side != nullptr)
            connect(side, &QDialog::finished, this, &TfrmPlusszo::sideWindowClosed, Qt::UniqueConnection);
}

// A window opened from the menu bar by the keyboard leaves the bar with the
// keyboard when it closes, where Enter and Tab no longer reach the round; one
// opened by the mouse leaves it wherever it was. Either way it comes back to
// the answer while one can be given, otherwise to the window, where Enter
// presses "Új számítás".
void TfrmPlusszo::sideWindowClosed()
{
    if (state_.AnswerOpen())
        takeAnswerFocus();
    else
        setFocus(Qt::OtherFocusReason);
}

std::optional<SettingsWriteError> TfrmPlusszo::SaveSettings()
{
    // Every value goes into one copy of the file, which then replaces the file
    // at once: a failure or a kill leaves all of the old values or all of the new.
    SettingsSession settings(IniFileName());
    // -1 when the user typed a limit of their own.
    settings.WriteInteger("Beall", "Hatar", state_.LimitEntry());
    // The sound's switch once it is off, or where the file already keeps it:
    // a file without it means on.
    if (!soundOn_ || settings.Holds("Beall", "Hang"))
        settings.WriteBool("Beall", "Hang", soundOn_);
    // The practice's switch once it is on, or where the file already keeps it.
    if (state_.PracticeMissed() || settings.Holds("Beall", "Gyakorol"))
        settings.WriteBool("Beall", "Gyakorol", state_.PracticeMissed());
    SaveFormPlacement(*this, settings);
    return settings.Commit();
}

std::optional<SettingsWriteError> TfrmPlusszo::FormClose() { return SaveSettings(); }

void TfrmPlusszo::watchSessionEnd()
{
#if QT_CONFIG(sessionmanager)
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SessionEnding(); });
#endif
}

void TfrmPlusszo::SessionEnding()
{
    sessionEnding_ = true;
    // The settings are saved now, while the desktop waits; a failure is not
    // shown, and a box already open is closed.
    platform::DismissOpenBoxes();
    try {
        (void)FormClose();
    } catch (...) {
    }
}

void TfrmPlusszo::closeEvent(QCloseEvent* event)
{
    if (sessionEnding_) {
        event->accept();
        return;
    }
    QString failure;
    std::string problem;
    try {
        if (const std::optional<SettingsWriteError> error = FormClose()) {
            failure = QString::fromStdString(error->Message());
            problem = error->reason;
        }
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error");
    }
    if (failure.isEmpty()) {
        failedCloses_ = 0;
        event->accept();
        return;
    }

    // The writer's own reason: the system's words for what is in the way.
    if (!problem.empty())
        failure += QStringLiteral(": ") + QString::fromLocal8Bit(problem.c_str());
    ++failedCloses_;
    bool quit = false;
    if (failedCloses_ == 1) {
        // The window stays open; the next close tries the save again.
        platform::ShowErrorBox(failure);
    } else {
        quit = platform::AskYesNo(platform::ErrorBoxText(failure) +
                                  QStringLiteral("\n\nA beállításokat most sem sikerült menteni. "
                                                 "Kilépsz mentés nélkül?"));
    }
    if (quit || sessionEnding_) {
        failedCloses_ = 0;
        event->accept();
    } else {
        event->ignore();
    }
}
