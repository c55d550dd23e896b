// The number pad for fingers: each of its keys works the window's controls
// the way a child's finger or keyboard does, so the game's rules are the
// same whichever way the answer comes. A digit is typed into the answer box
// as a key press and release (the island follows at the release), erase is
// Backspace, the jump key presses "Ugorj!" / "Új számítás", and the
// operation and the limit go to the state as the radio buttons' and the
// list's picks do;
// Súgó, Vásárlás and Névjegy open as from the menu, and Nullázás is the
// score line's button.
// Whatever the controls refuse (during a jump) changes nothing.
#include "game/uPlusszo.h"

#include "platform/Application.h"
#include "platform/TouchPanel.h"

#include <QCoreApplication>
#include <QKeyEvent>

void TfrmPlusszo::connectTouchPanel()
{
    touchPanel_ = new platform::TouchPanel(this);
    using platform::Guard;
    connect(touchPanel_, &platform::TouchPanel::DigitPressed, this,
            Guard([this](int digit) { typeOnAnswer(Qt::Key_0 + digit, QString::number(digit)); }));
    connect(touchPanel_, &platform::TouchPanel::ErasePressed, this,
            Guard([this] { typeOnAnswer(Qt::Key_Backspace, QString()); }));
    connect(touchPanel_, &platform::TouchPanel::JumpPressed, this, Guard([this] {
                if (!state_.Flying())
                    spbUj->click();
            }));
    // A pick the game refuses (during a jump) may still stand on the pad as
    // pressed: the pad is shown the state again whatever came of it.
    connect(touchPanel_, &platform::TouchPanel::OperationChosen, this, Guard([this](bool addition) {
                shown_.touchPanel.reset();
                if (!state_.Flying())
                    operationPicked(addition);
                Refresh();
            }));
    connect(touchPanel_, &platform::TouchPanel::LimitChosen, this, Guard([this](int entry) {
                shown_.touchPanel.reset();
                if (!state_.Flying())
                    limitPicked(entry);
                Refresh();
            }));
    connect(touchPanel_, &platform::TouchPanel::CommandPressed, this, Guard([this](platform::TouchPanel::Command command) {
                switch (command) {
                case platform::TouchPanel::Command::Help: Sg1->trigger(); break;
                case platform::TouchPanel::Command::Buy: Vsrls1->trigger(); break;
                case platform::TouchPanel::Command::About: Nevjegy1->trigger(); break;
                case platform::TouchPanel::Command::ResetScore: spbNullaz->click(); break;
                }
            }));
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
    // wait that tells a held key's repeats from its real release.
    takeKeyReleaseNow();
}
