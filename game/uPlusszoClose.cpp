// Closing the main window: the settings are saved first. A failed save keeps
// the window open so that the next close can try again, but never traps the
// user: a second failure in a row offers to quit without saving, and a desktop
// that is ending the session is never held up.
#include "game/uPlusszo.h"

#include "platform/Application.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>

#include <exception>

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
