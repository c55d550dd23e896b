// The exercise cycle: a new exercise, the operation and the limit that choose
// it, the score's reset and the scene's size. Each change goes to the state
// and is then shown.
#include "game/uPlusszo.h"

#include "common/TextNumber.h"

#include <QSignalBlocker>

void TfrmPlusszo::NewExercise()
{
    tmrUgras->stop();
    forgetKeyRelease();  // a key of the last exercise
    if (state_.NewExercise())
        showAnswer();
    showExercise();
    focusAnswerBox();
}

void TfrmPlusszo::cobMaxChange()
{
    // A text outside 1..30000 (empty, no digits, 0, negative, too large) keeps
    // the limit in force: no exercise is drawn for it.
    if (!state_.ChooseLimit(cobMax->currentIndex(), TextToInt(cobMax->currentText().toStdString())))
        return;
    NewExercise();
}

void TfrmPlusszo::limitTextEdited(const QString& text)
{
    // A text of one's own selects no entry of the list (stored as -1); a text
    // edited back to an entry's selects that entry. The list then always agrees
    // with its text, so when the field loses the focus or takes Enter the combo
    // box finds nothing to select and reports no pick of its own: the edit has
    // already been reported, once.
    const int entry = cobMax->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (cobMax->currentIndex() != entry) {
        QLineEdit* edit = cobMax->lineEdit();
        const int cursor = edit->cursorPosition();
        const QSignalBlocker blocker(cobMax);
        cobMax->setCurrentIndex(entry);
        cobMax->setEditText(text);
        edit->setCursorPosition(cursor);
    }
    limitChosen();
}

void TfrmPlusszo::rbPlusszoClick()
{
    if (state_.ChooseOperation(true))
        NewExercise();
}

void TfrmPlusszo::rbKivonClick()
{
    if (state_.ChooseOperation(false))
        NewExercise();
}

void TfrmPlusszo::spbNullazClick() { ResetScore(); }

void TfrmPlusszo::ResetScore()
{
    state_.ResetScore();
    ShowScore();
}

void TfrmPlusszo::SetFacing(bool right)
{
    state_.SetFacing(right);
    pnlFo->ShowFigure();  // the figure turns at once
}

void TfrmPlusszo::FormResize()
{
    state_.SetSceneSize({pnlFo->width(), pnlFo->height()});
    pnlFo->ShowScene();
    pnlFo->ShowVerdict();
}
