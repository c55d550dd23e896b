// Playing without the mouse: Enter jumps and then draws the next exercise, the
// answer box takes only a whole number, typed or pasted.
#include "tests/MainWindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

using KeyboardTest = ActiveMainWindowTest;

// Type the answer, Enter: the figure jumps; Enter again: the next exercise, with
// the keyboard back in the answer box. The keypad's Enter does the same.
TEST_F(KeyboardTest, EnterJumpsAndThenDrawsTheNextExercise)
{
    for (const Qt::KeyboardModifiers pad : {Qt::NoModifier, Qt::KeypadModifier}) {
        const int enter = pad == Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return;
        exercise(true, 3, 8);
        ASSERT_EQ(QApplication::focusWidget(), ui().edtEredm());
        const int right = state().CorrectCount();
        type("8");
        press(enter, "\r", pad);
        EXPECT_FALSE(ui().spbUj()->isEnabled()) << "the jump starts";
        press(enter, "\r", pad);  // in the air: nothing
        EXPECT_NE(state().JumpState(), game::JumpState::None);
        finishJump();
        EXPECT_EQ(state().CorrectCount(), right + 1);
        EXPECT_EQ(ui().spbUj()->text(), "Új számítás");

        press(enter, "\r", pad);
        EXPECT_EQ(ui().spbUj()->text(), "Ugorj!");
        EXPECT_TRUE(scene().PartText(Part::lblValasz).isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), ui().edtEredm());
    }
}

// The answer is read at Enter even when the digit's key has not come up yet.
TEST_F(KeyboardTest, EnterReadsTheTypedAnswerBeforeItsKeyRelease)
{
    exercise(true, 3, 8);
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, "8");
    QApplication::sendEvent(ui().edtEredm(), &digit);
    press(Qt::Key_Return, "\r");
    finishJump();
    EXPECT_EQ(state().CorrectCount(), 1);
}

// A held Enter does not go on to the next exercise, and Enter in the limit list
// or on a radio button is theirs, not the jump's.
TEST_F(KeyboardTest, EnterJumpsOnlyFromTheAnswer)
{
    exercise(true, 3, 8);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(ui().edtEredm(), &held);
    EXPECT_TRUE(ui().spbUj()->isEnabled());

    for (QWidget* other : {static_cast<QWidget*>(ui().cobMax()), static_cast<QWidget*>(ui().rbKivon())}) {
        other->setFocus();
        press(Qt::Key_Return, "\r");
        EXPECT_EQ(ui().spbUj()->text(), "Ugorj!");
        EXPECT_TRUE(ui().spbUj()->isEnabled());
    }
}

// Digits and one minus sign in front: what reads as a whole number. Anything
// else is left out, whether typed or pasted.
TEST_F(KeyboardTest, AnswerBoxTakesOnlyAWholeNumber)
{
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case c : {Case{"a7b", "7"}, {"2,5", "25"}, {"-5", "-5"}, {"5-", "5"}, {"--5", "-5"}, {"1 000", "1000"}}) {
        exercise(true, 3, 8);
        ui().edtEredm()->clear();
        type(c.typed);
        EXPECT_EQ(ui().edtEredm()->text(), c.shown) << c.typed;
    }

    exercise(true, 3, 8);
    ui().edtEredm()->clear();
    type("4");
    QGuiApplication::clipboard()->setText("x-1 2.3y");
    press(Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(ui().edtEredm()->text(), "4123");
    EXPECT_EQ(state().Answer(), 4123);
    ui().edtEredm()->selectAll();
    press(Qt::Key_V, QString(), Qt::ControlModifier, false);
    EXPECT_EQ(ui().edtEredm()->text(), "-123");
}

// A held Up key steps the answer with every repeat, but the island follows
// only at the key's real release: the repeated releases the window system
// sends while the key is held are not it, whether marked as repeats or, when
// the press that follows had not arrived yet to pair with, not marked at all.
TEST_F(KeyboardTest, HeldUpKeyMovesTheIslandOnlyAtTheRealRelease)
{
    for (const bool marked : {true, false}) {
        exercise(true, 3, 8);
        ASSERT_EQ(QApplication::focusWidget(), ui().edtEredm());
        QKeyEvent firstDown(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(ui().edtEredm(), &firstDown);
        for (int repeat = 0; repeat < 4; ++repeat) {
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), marked);
            QApplication::sendEvent(ui().edtEredm(), &up);
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), marked);
            QApplication::sendEvent(ui().edtEredm(), &down);
        }
        EXPECT_EQ(state().Answer(), 5) << marked;
        EXPECT_EQ(ui().edtEredm()->text(), "5");
        EXPECT_EQ(state().MovableNumber(), 0) << "the island waits for the release; marked: " << marked;
        EXPECT_EQ(scene().PartText(Part::lblHely2), "0");

        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(ui().edtEredm(), &release);
        EXPECT_TRUE(waitUntil([this] { return state().MovableNumber() == 5; })) << marked;
        EXPECT_EQ(scene().PartText(Part::lblHely2), "5");
    }
}

// Keys that arrive while a click on an operation is under way, between the
// mouse's press and its release, are still the answer's: Enter jumps.
TEST_F(KeyboardTest, EnterDuringAClickOnAnOperationJumps)
{
    exercise(false, 2, 9);  // 9-7=
    type("2");
    const QPointF inside(8, 8);
    QMouseEvent down(QEvent::MouseButtonPress, inside, ui().rbKivon()->mapToGlobal(inside), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ui().rbKivon(), &down);
    // The window system's press also gives the focus, if the button takes it by a click.
    if (ui().rbKivon()->focusPolicy() & Qt::ClickFocus)
        ui().rbKivon()->setFocus(Qt::MouseFocusReason);
    press(Qt::Key_Return, "\r");
    QMouseEvent up(QEvent::MouseButtonRelease, inside, ui().rbKivon()->mapToGlobal(inside), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ui().rbKivon(), &up);
    EXPECT_NE(state().JumpState(), game::JumpState::None) << "the jump starts";
    finishJump();
    EXPECT_EQ(state().CorrectCount(), 1);
}

// A digit typed where nothing takes it (a radio button has the keyboard) is an
// answer: it goes into the answer box, in place of what the box showed, and
// moves the island. The limit's own field keeps its digits.
TEST_F(KeyboardTest, DigitTypedAnywhereGoesIntoTheAnswerBox)
{
    exercise(false, 2, 9);
    ui().rbKivon()->setFocus();
    type("7");
    EXPECT_EQ(QApplication::focusWidget(), ui().edtEredm());
    EXPECT_EQ(ui().edtEredm()->text(), "7");
    EXPECT_EQ(scene().PartText(Part::lblHely1), "7");

    ui().cobMax()->lineEdit()->setFocus();
    ui().cobMax()->lineEdit()->end(false);
    type("0");
    EXPECT_EQ(ui().cobMax()->currentText(), "10-ig0");
    EXPECT_EQ(QApplication::focusWidget(), ui().cobMax());
}

// After a click on an operation, and after the limit list closes, the keyboard
// is back in the answer box, with its number selected: typed digits replace
// it, Enter jumps, and Up and Down step the answer, not the limit.
TEST_F(KeyboardTest, AnswerBoxTakesTheKeyboardBackFromRadioButtonsAndTheLimitList)
{
    for (QRadioButton* radio : {ui().rbKivon(), ui().rbKivon(), ui().rbPlusszo()}) {
        radio->setFocus(Qt::MouseFocusReason);  // as the press of a click gives it
        radio->click();
        EXPECT_EQ(QApplication::focusWidget(), ui().edtEredm()) << radio->text().toStdString();
        EXPECT_EQ(ui().edtEredm()->selectedText(), ui().edtEredm()->text());
    }

    ui().cobMax()->setFocus(Qt::MouseFocusReason);
    ui().cobMax()->showPopup();
    ui().cobMax()->hidePopup();
    EXPECT_EQ(QApplication::focusWidget(), ui().edtEredm());
    const QString limit = ui().cobMax()->currentText();
    press(Qt::Key_Up);
    EXPECT_EQ(ui().cobMax()->currentText(), limit);
    EXPECT_EQ(state().Answer(), 1);
}
