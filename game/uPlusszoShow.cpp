// What the window shows of the game's state: the exercise, the answer, the
// controls' enabled and checked look, the button's caption, the score line,
// the limit list, the number pad and the scene. Refresh is the one place
// where the state is shown; each of its parts compares what it showed last
// with the state and fills its widgets only where they differ (the timers
// call it a hundred times a second), so every handler can change the state
// and then call it.
#include "game/uPlusszo.h"

#include "platform/TouchPanel.h"

#include <QSignalBlocker>

namespace {

// Whether a part shows something other than now; now is then what it shows.
template <class Value>
bool differs(std::optional<Value>& shown, const Value& now)
{
    if (shown == now)
        return false;
    shown = now;
    return true;
}

}  // namespace

void TfrmPlusszo::Refresh()
{
    const bool newExercise = showExercise();
    if (newExercise) {
        // The last exercise's jump clock and key release end with it.
        tmrUgras->stop();
        forgetKeyRelease();
        // The journal counts a jump's seconds from here.
        exerciseOnShow_.start();
    }
    showAnswer();
    showControls();
    showJumpButton();
    showScore();
    showLimit();
    showTouchPanel();
    showRoundOnPad();
    pnlFo->Refresh();
    showSoundSwitch();
    showPracticeSwitch();
    playSoundCues();
    keepJudgedJump();
    if (newExercise)
        focusAnswerBox();
}

// The exercise text with the answer box and the up-down beside it, and the
// box named by it.
bool TfrmPlusszo::showExercise()
{
    if (!differs(shown_.exercise, state_.ExerciseNumber()))
        return false;
    lblSzamol->setText(QString::fromStdString(state_.Exercise().text));
    lblSzamol->adjustSize();
    edtEredm->move(lblSzamol->x() + lblSzamol->width() + 2, edtEredm->y());
    udEredm->move(edtEredm->x() + edtEredm->width(), udEredm->y());
    nameAnswerBox();
    return true;
}

// The box is written only when the answer changed: digits typed that read as
// the answer in force ("07" for 7) stay as typed.
void TfrmPlusszo::showAnswer()
{
    if (differs(shown_.answer, state_.Answer()))
        edtEredm->setText(QString::number(state_.Answer()));
}

// The chosen operation, and what the flight locks (the answer until the next
// exercise, the rest until the figure stands idle).
void TfrmPlusszo::showControls()
{
    if (!differs(shown_.controls, std::tuple{state_.AdditionChosen(), state_.Flying(), state_.AnswerOpen()}))
        return;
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

QString TfrmPlusszo::jumpCaption() const
{
    return state_.ReadyToJump() ? QStringLiteral("Ugorj!") : QStringLiteral("Új számítás");
}

void TfrmPlusszo::showJumpButton()
{
    if (differs(shown_.readyToJump, state_.ReadyToJump()))
        spbUj->setText(jumpCaption());
}

void TfrmPlusszo::showScore()
{
    if (!differs(shown_.score, std::tuple{state_.TotalJumps(), state_.CorrectCount(), state_.WrongCount()}))
        return;
    lblOssz->setText(QStringLiteral("Összes ugrás: ") + QString::number(state_.TotalJumps()));
    lblHelyes->setText(QStringLiteral("Helyes válasz: ") + QString::number(state_.CorrectCount()));
    lblHelytelen->setText(QStringLiteral("Helytelen válasz: ") + QString::number(state_.WrongCount()));
    for (QLabel* label : {lblOssz, lblHelyes, lblHelytelen})
        label->adjustSize();
}

// The list selects the entry in force; a number of one's own selects none and
// stands in the field. A text the child typed is shown as typed
// (limitTextEdited notes it as shown).
void TfrmPlusszo::showLimit()
{
    if (!differs(shown_.limit, std::pair{state_.LimitEntry(), state_.Limit()}))
        return;
    const QSignalBlocker quiet(cobMax);
    cobMax->setCurrentIndex(state_.LimitEntry());
    if (state_.LimitEntry() == game::OwnLimitEntry)
        cobMax->setEditText(QString::number(state_.Limit()));
}

// The answer box is named by the exercise it answers, so a screen reader reads
// "7+3= válasz" where a sighted child sees the exercise beside the box.
void TfrmPlusszo::nameAnswerBox() { edtEredm->setAccessibleName(lblSzamol->text() + QStringLiteral(" válasz")); }

// What the pad's keys show, from the state: the jump key's caption, the
// operation and the limits. A limit in force that no entry names (a link's, a
// typed one) stands on the pad after the entries, written as they are.
void TfrmPlusszo::showTouchPanel()
{
    if (touchPanel_ == nullptr ||
        !differs(shown_.touchPanel,
                 std::tuple{state_.ReadyToJump(), state_.AdditionChosen(), state_.LimitEntry(), state_.Limit()}))
        return;
    QStringList limits;
    for (const std::int32_t entry : game::LimitEntries)
        limits << QString::fromStdString(game::LimitCaption(entry));
    int chosen = state_.LimitEntry();
    if (chosen == game::OwnLimitEntry) {
        chosen = static_cast<int>(limits.size());
        limits << QString::fromStdString(game::LimitCaption(state_.Limit()));
    }
    touchPanel_->Show(jumpCaption(), state_.AdditionChosen(), limits, chosen);
}

// The round as the pad's line shows it, from the state: the exercise, the
// answer and the verdict, in the scene's words.
void TfrmPlusszo::showRoundOnPad()
{
    if (touchPanel_ == nullptr ||
        !differs(shown_.round, std::tuple{state_.ExerciseNumber(), state_.Answer(), state_.Verdict()}))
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
