// The three ways of giving the answer: typing it, stepping the up-down and
// dragging the green island. Each hands the input to the state once and shows
// what the state then holds.
#include "game/uPlusszo.h"

#include "common/TextNumber.h"
#include "platform/Application.h"

#include <QAbstractItemView>
#include <QKeyEvent>

bool TfrmPlusszo::eventFilter(QObject* watched, QEvent* event)
{
    // Once the limit list closes, the keyboard goes back to the answer.
    if (watched == cobMax->view()->window() && event->type() == QEvent::Hide)
        takeAnswerFocus();
    // A held key repeats its release with every repeated press; only the real
    // release is the key's release.
    if (watched == edtEredm && event->type() == QEvent::KeyRelease &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        platform::RunGuarded([this] { edtEredmKeyUp(); });
    return QWidget::eventFilter(watched, event);
}

// The typed text is the input; the answer it gives is the state's, and the
// island follows it.
void TfrmPlusszo::edtEredmKeyUp()
{
    if (state_.AnswerTyped(TextToInt(edtEredm->text().toStdString())))
        showAnswer();
    pnlFo->ShowScene();
}

// An arrow or the Up or Down key steps the answer; the island follows at the
// release.
void TfrmPlusszo::udEredmClick(int direction)
{
    if (state_.StepAnswer(direction))
        showAnswer();
}

void TfrmPlusszo::udEredmMouseUp()
{
    state_.SyncIslandToInput();
    pnlFo->ShowScene();
}

void TfrmPlusszo::pnlHely2MouseDown(QFrame* island, Qt::MouseButton button, int x)
{
    state_.PressIsland(island->property("Tag").toInt(), button == Qt::LeftButton, x);
}

void TfrmPlusszo::pnlHely2MouseMove(QFrame*, int x)
{
    const game::GameState::DragStep step = state_.DragTo(x);
    if (!step.dragging)
        return;
    if (step.answerChanged)
        showAnswer();
    edtEredm->selectAll();
    pnlFo->ShowScene();
}

void TfrmPlusszo::pnlHely2MouseUp(QFrame*, Qt::MouseButton button)
{
    state_.ReleaseIsland(button == Qt::LeftButton);
}
