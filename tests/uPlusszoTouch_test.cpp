// The number pad for fingers works the window as its controls do: a digit is
// typed into the answer (the island follows), erase is Backspace, the jump key
// is the button, and the operation and limit are picked as on the window,
// with everything the controls refuse during a jump refused.
#include "platform/TouchPanel.h"
#include "tests/MainWindowFixture.h"

#include <QAction>

#include <utility>

using TouchPanelTest = ActiveMainWindowTest;

namespace {

platform::TouchPanel& panelOf(TfrmPlusszo& window)
{
    auto* panel = window.findChild<platform::TouchPanel*>();
    EXPECT_NE(panel, nullptr);
    return *panel;
}

}  // namespace

// From wherever the keyboard was, the pad's digits replace the answer and
// then add to it, and the green island stands on the typed number.
TEST_F(TouchPanelTest, DigitsAndEraseTypeTheAnswerAsKeys)
{
    platform::TouchPanel& pad = panelOf(*window);
    exercise(true, 3, 8);
    ui().rbKivon()->setFocus();
    emit pad.DigitPressed(1);
    emit pad.DigitPressed(2);
    EXPECT_EQ(ui().edtEredm()->text(), "12");
    EXPECT_EQ(state().Answer(), 12);
    EXPECT_EQ(state().MovableNumber(), 12);
    emit pad.ErasePressed();
    EXPECT_EQ(ui().edtEredm()->text(), "1");
    EXPECT_EQ(state().MovableNumber(), 1);
}

// The jump key jumps, does nothing in the air, and then draws the next exercise.
TEST_F(TouchPanelTest, JumpKeyJumpsAndThenDrawsTheNextExercise)
{
    platform::TouchPanel& pad = panelOf(*window);
    exercise(true, 3, 8);
    emit pad.DigitPressed(8);
    emit pad.JumpPressed();
    EXPECT_FALSE(ui().spbUj()->isEnabled());
    emit pad.JumpPressed();
    emit pad.DigitPressed(5);
    EXPECT_NE(state().JumpState(), game::JumpState::None);
    finishJump();
    EXPECT_EQ(state().CorrectCount(), 1);
    EXPECT_EQ(ui().spbUj()->text(), "Új számítás");
    emit pad.JumpPressed();
    EXPECT_EQ(ui().spbUj()->text(), "Ugorj!");
    EXPECT_EQ(state().CorrectCount(), 1);
}

// The operation and the limit, as the radio buttons and the list take them;
// a limit chosen during a jump, or one outside the list, changes nothing.
TEST_F(TouchPanelTest, OperationAndLimitArePickedAsOnTheWindow)
{
    platform::TouchPanel& pad = panelOf(*window);
    emit pad.OperationChosen(false);
    EXPECT_TRUE(ui().rbKivon()->isChecked());
    EXPECT_FALSE(state().AddMode());
    emit pad.OperationChosen(true);
    EXPECT_TRUE(state().AddMode());

    emit pad.LimitChosen(1);
    EXPECT_EQ(ui().cobMax()->currentText(), "20-ig");
    EXPECT_EQ(state().Limit(), 20);
    emit pad.LimitChosen(99);
    EXPECT_EQ(state().Limit(), 20);

    exercise(true, 3, 8);
    emit pad.JumpPressed();
    emit pad.LimitChosen(3);
    emit pad.OperationChosen(false);
    EXPECT_EQ(state().Limit(), 20);
    EXPECT_TRUE(state().AddMode());
}

// The keys for the menu and the score line: Súgó, Vásárlás and Névjegy
// work the menu's own entries, and Nullázás sets the score line back to nothing.
TEST_F(TouchPanelTest, MenuKeysWorkTheMenusEntriesAndNullazasResetsTheScore)
{
    platform::TouchPanel& pad = panelOf(*window);
    using Command = platform::TouchPanel::Command;
    for (const auto& [command, entry] : {std::pair{Command::Help, "Súgó"}, std::pair{Command::Buy, "Vásárlás"},
                                         std::pair{Command::About, "Névjegy"}}) {
        QAction* action = nullptr;
        for (QAction* candidate : window->findChildren<QAction*>())
            if (candidate->text() == QString::fromUtf8(entry))
                action = candidate;
        ASSERT_NE(action, nullptr) << entry;
        // The windows the entries open are another test's: here the entry is
        // seen to be worked, and not followed.
        QObject::disconnect(action, &QAction::triggered, window.get(), nullptr);
        int triggered = 0;
        const QObject counter;
        QObject::connect(action, &QAction::triggered, &counter, [&triggered] { ++triggered; });
        emit pad.CommandPressed(command);
        EXPECT_EQ(triggered, 1) << entry;
    }

    exercise(true, 3, 8);
    emit pad.DigitPressed(8);
    emit pad.JumpPressed();
    finishJump();
    ASSERT_EQ(state().CorrectCount(), 1);
    emit pad.CommandPressed(Command::ResetScore);
    EXPECT_EQ(state().CorrectCount(), 0);
    EXPECT_EQ(state().TotalJumps(), 0);
}
