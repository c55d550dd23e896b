// What the window shows of the game's state: the exercise, the answer, the
// controls' enabled and checked look, the button's caption, the score line,
// the number pad and where the keyboard waits. These only read the state and
// fill widgets; they call nothing else of the window, so every handler can
// change the state and then show it.
#include "game/uPlusszo.h"

#include "platform/TouchPanel.h"

#include <QSignalBlocker>

// The exercise as the window shows it: the exercise text with the answer box
// beside it, the button and the controls open again, and the scene: the figure
// facing its jump, the fixed island in black and the movable one in green at 0,
// no verdict.
void TfrmPlusszo::showExercise()
{
    lblSzamol->setText(QString::fromStdString(state_.Exercise().text));
    lblSzamol->adjustSize();
    edtEredm->move(lblSzamol->x() + lblSzamol->width() + 2, edtEredm->y());
    udEredm->move(edtEredm->x() + edtEredm->width(), udEredm->y());
    showJumpButton();
    showControls();
    pnlFo->ShowExercise();
    pnlFo->ShowScene();
    pnlFo->ShowVerdict();
    nameAnswerBox();
}

void TfrmPlusszo::showAnswer()
{
    edtEredm->setText(QString::number(state_.Answer()));
    showRoundOnPad();
}

// The one place where the controls show the state: the chosen operation, and
// what the flight locks (the answer until the next exercise, the rest until
// the figure stands idle).
void TfrmPlusszo::showControls()
{
    {
        const QSignalBlocker quietAdd(rbPlusszo);
        const QSignalBlocker quietSubtract(rbKivon);
        (state_.AdditionChosen() ? rbPlusszo : rbKivon)->setChecked(true);
    }
    for (QWidget* control : {static_cast<QWidget*>(spbUj), static_cast<QWidget*>(cobMax),
                             static_cast<QWidget*>(rbKivon), static_cast<QWidget*>(rbPlusszo)})
        control->setEnabled(!state_.Flying());
    for (QWidget* answer : {static_cast<QWidget*>(udEredm), static_cast<QWidget*>(edtEredm)})
        answer->setEnabled(state_.AnswerOpen());
}

void TfrmPlusszo::showJumpButton()
{
    spbUj->setText(state_.ReadyToJump() ? QStringLiteral("Ugorj!") : QStringLiteral("Új számítás"));
    showTouchPanel();
}

void TfrmPlusszo::ShowScore()
{
    lblOssz->setText(QStringLiteral("Összes ugrás: ") + QString::number(state_.TotalJumps()));
    lblHelyes->setText(QStringLiteral("Helyes válasz: ") + QString::number(state_.CorrectCount()));
    lblHelytelen->setText(QStringLiteral("Helytelen válasz: ") + QString::number(state_.WrongCount()));
    for (QLabel* label : {lblOssz, lblHelyes, lblHelytelen})
        label->adjustSize();
}

// The answer box is named by the exercise it answers, so a screen reader reads
// "7+3= válasz" where a sighted child sees the exercise beside the box.
void TfrmPlusszo::nameAnswerBox() { edtEredm->setAccessibleName(lblSzamol->text() + QStringLiteral(" válasz")); }

// What the pad shows follows the controls; and a finger that lands beside the
// green island (the second in an addition, the first in a subtraction) still
// picks it up. A limit in force that no entry names (a link's, a typed one)
// stands on the pad after the entries, written as they are.
void TfrmPlusszo::showTouchPanel()
{
    if (touchPanel_ == nullptr)
        return;
    const bool addition = state_.AdditionChosen();
    pnlFo->SetFingerReach(addition ? 2 : 1);
    QStringList limits;
    for (int i = 0; i < cobMax->count(); ++i)
        limits << cobMax->itemText(i);
    int chosen = state_.LimitEntry();
    if (chosen < 0) {
        chosen = static_cast<int>(limits.size());
        limits << QString::number(state_.Limit()) + QStringLiteral("-ig");
    }
    touchPanel_->Show(spbUj->text(), addition, limits, chosen);
    showRoundOnPad();
}

// The round as the pad's line shows it, from the state: the exercise, the
// answer and the verdict, in the scene's words.
void TfrmPlusszo::showRoundOnPad()
{
    if (touchPanel_ == nullptr)
        return;
    touchPanel_->ShowRound(QString::fromStdString(state_.Exercise().text), QString::number(state_.Answer()),
                           QString::fromStdString(state_.VerdictText()), state_.Verdict() == game::Verdict::Right);
}

void TfrmPlusszo::takeAnswerFocus()
{
    if (!state_.AnswerOpen())
        return;
    edtEredm->setFocus(Qt::OtherFocusReason);
    edtEredm->selectAll();
}

void TfrmPlusszo::focusAnswerBox()
{
    // Only when the keyboard is nowhere else: a child editing the limit keeps
    // the limit field.
    const QWidget* focus = focusWidget();
    if (focus != nullptr && focus != this && focus->isEnabled())
        return;
    edtEredm->setFocus(Qt::OtherFocusReason);
    edtEredm->selectAll();
}
