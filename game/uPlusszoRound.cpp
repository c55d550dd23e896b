// The exercise cycle: a new exercise, drawn within the limit for the chosen
// operation; "Ugorj!" launching the jump, played one step per tick of
// tmrUgras, then "Új számítás"; the operation and the limit the child picks,
// each drawing a new exercise; the score's reset; and the scenery's ticks,
// the waves (tmrHullam) and the clouds (tmrFelho). Each change goes to the
// state and is then shown.
#include "game/uPlusszo.h"

#include "game/core/RandomRange.h"
#include "common/TextNumber.h"
#include "game/core/GameConstants.h"

#include <QSignalBlocker>

void TfrmPlusszo::NewExercise()
{
    state_.NewExercise();
    Refresh();
}

void TfrmPlusszo::spbUjClick()
{
    if (!state_.ReadyToJump()) {
        NewExercise();
        return;
    }
    // A digit's release still waiting counts before the answer is locked.
    takeKeyReleaseNow();
    // The keyboard leaves the controls that the flight locks, so that the focus
    // does not wander through them as they are disabled one by one.
    if (QWidget* focus = focusWidget(); focus != nullptr && focus != this)
        setFocus(Qt::OtherFocusReason);
    state_.Launch();
    Refresh();
    tmrUgras->setInterval(game::CrouchInterval);
    tmrUgras->start();
}

void TfrmPlusszo::tmrUgrasTimer()
{
    // Only the idle state draws from the generator.
    const int idleDraw =
        state_.JumpState() == game::JumpState::Idle ? static_cast<int>(ProgramRandom().Below(100)) : 0;
    const game::JumpTickResult result = state_.JumpTick(idleDraw);
    if (result.interval != 0)
        tmrUgras->setInterval(result.interval);
    Refresh();  // the figure; once judged "Új számítás", the verdict and the score
}

void TfrmPlusszo::tmrHullamTimer()
{
    state_.TickWaves();
    Refresh();
}

void TfrmPlusszo::tmrFelhoTimer()
{
    state_.TickClouds(frameGeometry().width());
    Refresh();
}

void TfrmPlusszo::rbPlusszoClick() { operationPicked(true); }

void TfrmPlusszo::rbKivonClick() { operationPicked(false); }

// A click on a radio button (or the pad's key) that changes the operation.
void TfrmPlusszo::operationPicked(bool addition)
{
    if (addition == state_.AdditionChosen())
        return;
    state_.ChooseOperation(addition);
    handOnChoice(true);
    Refresh();
}

// An entry picked from the list or on the pad; one the list does not have
// changes nothing.
void TfrmPlusszo::limitPicked(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(game::LimitEntries.size()))
        return;
    state_.ChooseLimitEntry(entry);
    handOnChoice(false);
    Refresh();
}

void TfrmPlusszo::limitTextEdited(const QString& text)
{
    // A text of one's own selects no entry of the list; a text edited back to
    // an entry's selects that entry. The list then always agrees with its
    // text, so when the field loses the focus or takes Enter the combo box
    // finds nothing to select and reports no pick of its own: the edit has
    // already been reported, once.
    const std::string typed = text.toStdString();
    const int entry = game::LimitEntryNamed(typed);
    if (!shown_.limit || shown_.limit->first != entry) {
        QLineEdit* edit = cobMax->lineEdit();
        const int cursor = edit->cursorPosition();
        const QSignalBlocker blocker(cobMax);
        cobMax->setCurrentIndex(entry);
        cobMax->setEditText(text);
        edit->setCursorPosition(cursor);
    }
    // A text outside 1..30000 (empty, no digits, 0, negative, too large) keeps
    // the limit in force: no exercise is drawn for it.
    state_.ChooseLimitEntry(entry, TextToInt(typed));
    // The field shows the child's text, which is this choice.
    shown_.limit = std::pair{state_.LimitEntry(), state_.Limit()};
    handOnChoice(false);
    Refresh();
}

void TfrmPlusszo::spbNullazClick() { ResetScore(); }

void TfrmPlusszo::ResetScore()
{
    state_.ResetScore();
    Refresh();
}

void TfrmPlusszo::SetFacing(bool right)
{
    state_.SetFacing(right);
    Refresh();  // the figure turns at once
}
