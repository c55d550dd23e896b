// The three ways of giving the answer: typing it, stepping the up-down and
// dragging the green island. Each hands the input to the state once and shows
// what the state then holds.
#include "game/uPlusszo.h"

#include "common/TextNumber.h"
#include "platform/Application.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>

namespace {

// ms a key's release in the answer box waits for a repeated press of the same
// key. A held key repeats as a release and a press sent together; the window
// system marks the release as a repeat only when the press is already there to
// pair it with, so a release that arrives alone may still be a repeat's.
constexpr int RepeatPressWait = 50;

}  // namespace

void TfrmPlusszo::watchAnswerKeys()
{
    edtEredm->installEventFilter(this);
    keyReleaseWait_ = new QTimer(this);
    keyReleaseWait_->setSingleShot(true);
    keyReleaseWait_->setInterval(RepeatPressWait);
    connect(keyReleaseWait_, &QTimer::timeout, this, platform::Guard([this] { answerKeyReleased(); }));
}

bool TfrmPlusszo::eventFilter(QObject* watched, QEvent* event)
{
    // Once the limit list closes, the keyboard goes back to the answer.
    if (watched == cobMax->view()->window() && event->type() == QEvent::Hide)
        takeAnswerFocus();
    if (watched == edtEredm && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyRelease) {
            // Only a key's real release counts; a repeat's, marked or not, waits.
            if (!key->isAutoRepeat()) {
                waitingReleaseKey_ = key->key();
                keyReleaseWait_->start();
            }
        } else if (keyReleaseWait_->isActive() && key->key() == waitingReleaseKey_) {
            keyReleaseWait_->stop();  // the key is held: the release was a repeat's
        } else {
            platform::RunGuarded([this] { takeKeyReleaseNow(); });  // another key: that one was released
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmPlusszo::answerKeyReleased()
{
    if (state_.AnswerOpen())
        edtEredmKeyUp();
}

void TfrmPlusszo::takeKeyReleaseNow()
{
    if (!keyReleaseWait_->isActive())
        return;
    keyReleaseWait_->stop();
    answerKeyReleased();
}

void TfrmPlusszo::forgetKeyRelease() { keyReleaseWait_->stop(); }

// The typed text is the input; the answer it gives is the state's, and the
// island follows it.
void TfrmPlusszo::edtEredmKeyUp()
{
    state_.AnswerTyped(TextToInt(edtEredm->text().toStdString()));
    Refresh();
}

// An arrow or the Up or Down key steps the answer; the island follows at the
// release.
void TfrmPlusszo::udEredmClick(int direction)
{
    state_.StepAnswer(direction);
    Refresh();
}

void TfrmPlusszo::udEredmMouseUp()
{
    state_.MoveIslandToAnswer();
    Refresh();
}

void TfrmPlusszo::pnlHely2MouseDown(int island, Qt::MouseButton button, int x)
{
    state_.PressIsland(island, button == Qt::LeftButton, x);
    Refresh();
}

// Each step of a drag leaves the answer's text selected, so that a digit
// typed next replaces it.
void TfrmPlusszo::pnlHely2MouseMove(int, int x)
{
    const bool dragging = state_.DragTo(x).dragging;
    Refresh();
    if (dragging)
        edtEredm->selectAll();
}

void TfrmPlusszo::pnlHely2MouseUp(int, Qt::MouseButton button)
{
    state_.ReleaseIsland(button == Qt::LeftButton);
    Refresh();
}
