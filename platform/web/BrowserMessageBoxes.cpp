// The message boxes in the browser. A page cannot wait inside a handler for
// an answer (the browser's own loop must run to deliver it): the error box is
// opened modal and the handler goes on; it closes with its OK button.
// The one question the program asks is whether to quit without saving, which
// a page never does: it is not asked, and the answer is the default, "Nem".
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

void PresentErrorBox(const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box->setObjectName(MessageBoxName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool PresentQuestion(const QString& /*title*/, const QString& /*text*/) { return false; }

}  // namespace platform
