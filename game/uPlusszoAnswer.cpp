// Every way an answer arrives: typed into the answer box (which takes only
// what reads as a whole number), with its key's real release told from a held
// key's repeats; a digit typed anywhere in the window, and Enter for the
// button; the up-down's steps; the green island dragged; the number pad's
// digits and erase, typed as keys. Each hands the input to the state once and
// then shows what the state holds.
#include "game/uPlusszo.h"

#include "common/TextNumber.h"
#include "platform/Application.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {

// ms a key's release in the answer box waits for a repeated press of the same
// key. A held key repeats as a release and a press sent together; the window
// system marks the release as a repeat only when the press is already there to
// pair it with, so a release that arrives alone may still be a repeat's.
constexpr int RepeatPressWait = 50;

}  // namespace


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

// The typed text is the input; the answer it gives is the state's, and the
// island follows it.
void TfrmPlusszo::edtEredmKeyUp()
{
    state_.AnswerTyped(TextToInt(edtEredm->text().toStdString()),
                       padTyping_ ? game::AnswerWay::Pad : game::AnswerWay::Typed);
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

// A key typed into the answer box, as the keyboard types it: from wherever
// the keyboard was, the box takes it with its text selected.
void TfrmPlusszo::typeOnAnswer(int key, const QString& text)
{
    if (!state_.AnswerOpen())
        return;
    if (focusWidget() != edtEredm)
        takeAnswerFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edtEredm, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edtEredm, &release);
    // A pad's key is never held: its release counts at once, without the
    // wait that tells a held key's repeats from its real release. The answer
    // it gives counts as the pad's (a key of the keyboard still waiting was
    // taken as typed by the press above).
    padTyping_ = true;
    takeKeyReleaseNow();
    padTyping_ = false;
}
