// The exercise cycle: a new exercise, the operation and the limit that choose
// it, the score's reset and the scene's size. Each change goes to the state
// and is then shown.
#include "game/uPlusszo.h"

#include "common/TextNumber.h"

#include <QSignalBlocker>

void TfrmPlusszo::NewExercise()
{
    state_.NewExercise();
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
    handOnChoice();
    Refresh();
}

void TfrmPlusszo::rbPlusszoClick() { operationPicked(true); }

void TfrmPlusszo::rbKivonClick() { operationPicked(false); }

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

void TfrmPlusszo::FormResize()
{
    state_.SetSceneSize({pnlFo->width(), pnlFo->height()});
    Refresh();
}
