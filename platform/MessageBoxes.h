// The real message boxes behind ShowErrorBox and AskYesNo (Application.h),
// one implementation per target: the desktop waits for the answer
// (desktop/MessageBoxes.cpp), the browser cannot (web/BrowserMessageBoxes.cpp).
#pragma once

#include <QString>

#include <functional>

namespace platform {

// The boxes carry this name, so that the end of a session finds them.
inline const QString MessageBoxName = QStringLiteral("plusszoMessageBox");

// The error box: error icon, one OK button, over the active window.
void PresentErrorBox(const QString& title, const QString& text);

// The question with "Igen" and "Nem" (the default); true for "Igen".
bool PresentQuestion(const QString& title, const QString& text);
// The same question, its answer handed to answered once it is given.
void PresentQuestionThen(const QString& title, const QString& text, std::function<void(bool yes)> answered);

}  // namespace platform
