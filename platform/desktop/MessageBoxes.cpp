// The message boxes on the desktop: modal, each waits for its answer.
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

void PresentErrorBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(MessageBoxName);
    box.exec();
}

bool PresentQuestion(const QString& title, const QString& text)
{
    // The box starts with no standard buttons, so the two added below are its only answers.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(MessageBoxName);
    QPushButton* yes = box.addButton(QStringLiteral("Igen"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nem"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    // Escape or closing the box counts as "Nem", as does Enter by default, so true takes a choice
    // of "Igen".
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void PresentQuestionThen(const QString& title, const QString& text, std::function<void(bool yes)> answered)
{
    // The box is already answered when PresentQuestion returns, so the callback runs before this
    // call ends; an empty one would throw.
    answered(PresentQuestion(title, text));
}

}  // namespace platform
