// The message boxes in the browser. A page cannot wait inside a handler for
// an answer (the browser's own loop must run to deliver it): the error box is
// opened modal and the handler goes on; it closes with its OK button.
// The question whether to quit without saving, which a page never does, is
// not asked: the answer is the default, "Nem". A question whose answer may
// come later (whether to clear the journal) is opened modal, and its answer
// handed on when it closes.
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

void PresentErrorBox(const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box->setObjectName(MessageBoxName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool PresentQuestion(const QString& /*title*/, const QString& /*text*/) { return false; }

void PresentQuestionThen(const QString& title, const QString& text, std::function<void(bool yes)> answered)
{
    auto* box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box->setObjectName(MessageBoxName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* yes = box->addButton(QStringLiteral("Igen"), QMessageBox::YesRole);
    QPushButton* no = box->addButton(QStringLiteral("Nem"), QMessageBox::NoRole);
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, yes, answered = std::move(answered)] { answered(box->clickedButton() == yes); });
    box->open();
}

}  // namespace platform
