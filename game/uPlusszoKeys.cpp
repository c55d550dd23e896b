// Playing with the keyboard: Enter jumps and then draws the next exercise; the
// answer box takes only what reads as a whole number, and a digit typed
// anywhere in the window goes there.
#include "game/uPlusszo.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QKeyEvent>

AnswerValidator::State AnswerValidator::validate(QString& input, int& pos) const
{
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool leadingMinus = c == QLatin1Char('-') && kept.isEmpty();
        if (!digit && !leadingMinus)
            continue;
        kept.append(c);
        if (i < pos)
            ++keptBeforeCursor;
    }
    input = kept;
    pos = keptBeforeCursor;
    return Acceptable;
}

bool TfrmPlusszo::enterMeansJump(const QWidget* focus) const
{
    return focus == nullptr || focus == this || focus == edtEredm || focus == udEredm || udEredm->isAncestorOf(focus);
}

namespace {

// A digit key as a child types it, without a shortcut modifier.
bool isTypedDigit(const QKeyEvent& event)
{
    const QString text = event.text();
    const Qt::KeyboardModifiers shortcut = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return text.size() == 1 && text.front() >= QLatin1Char('0') && text.front() <= QLatin1Char('9') &&
           !(event.modifiers() & shortcut);
}

}  // namespace

void TfrmPlusszo::keyPressEvent(QKeyEvent* event)
{
    // A digit that reaches the window was taken by nothing on its way (the
    // limit's field keeps its own): it is a child answering from wherever the
    // keyboard was left, a radio button say.
    if (isTypedDigit(*event) && state_.AnswerOpen() && focusWidget() != edtEredm) {
        takeAnswerFocus();
        QCoreApplication::sendEvent(edtEredm, event);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter stands for the button, whose caption says what it does; a held key
    // does not go on to the next exercise by itself. In the limit list and on
    // the radio buttons Enter stays theirs.
    if (enter && !event->isAutoRepeat() && enterMeansJump(focusWidget())) {
        event->accept();
        if (state_.Flying())
            return;
        platform::RunGuarded([this] {
            // The answer counts as typed even when Enter comes before the
            // digit's key release.
            forgetKeyRelease();
            if (state_.AnswerOpen() && state_.ReadyToJump())
                edtEredmKeyUp();
            spbUjClick();
        });
        return;
    }
    QWidget::keyPressEvent(event);
}
