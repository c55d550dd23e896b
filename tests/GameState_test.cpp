// The game's state: one answer, kept as a number, followed by the island and
// judged by one rule for the landing and for the score. Design scene: 705 px
// wide, shore 73, islands' top 322, figure 62 high, limit 10.
#include "GameState.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

const NumberLine Line{632, 73, 10};  // X(n) = 60.2 n + 80

// 3+5= in the design scene, the figure standing on its island at 3.
GameState threePlusFive()
{
    GameState state;
    state.DrawPair();
    state.SetPair(3, 8);
    state.Setup(true);
    state.PlaceFigure(246, 260);
    return state;
}

// Launches and ticks until the jump is judged; returns the ticks it took.
int jump(GameState& state)
{
    state.Launch(705, Line);
    int ticks = 0;
    while (ticks < 2000) {
        ++ticks;
        if (state.JumpTick(Line, 705, 322, 62, 0).judged)
            break;
    }
    return ticks;
}

// The landing and the verdict agree: the answer 8 lands at the 153rd flight
// tick and counts as right, 7 sinks at the 163rd and counts as wrong.
TEST(GameState, TheFlightAndTheVerdictJudgeTheAnswerAlike)
{
    struct Case {
        std::int32_t answer;
        int ticks;
        JumpState end;
        int left, top;
        bool right;
    };
    for (const Case c : {Case{8, 4 + 153, JumpState::LandingPause, 547, 260, true},
                         Case{7, 4 + 163, JumpState::Idle, 548, 322, false}}) {
        GameState state = threePlusFive();
        state.SetAnswer(c.answer);
        EXPECT_TRUE(state.ReadyToJump());
        EXPECT_EQ(jump(state), c.ticks) << c.answer;
        EXPECT_EQ(state.JumpState(), c.end) << c.answer;
        EXPECT_EQ(state.Figure().left, c.left) << c.answer;
        EXPECT_EQ(state.Figure().top, c.top) << c.answer;
        EXPECT_FALSE(state.ReadyToJump()) << "the button now reads \"Új számítás\"";
        EXPECT_EQ(state.EvaluateAnswer(), c.right) << c.answer;
        EXPECT_EQ(state.TotalJumps(), 1);
        EXPECT_EQ(state.CorrectCount(), c.right ? 1 : 0);
        EXPECT_EQ(state.WrongCount(), c.right ? 0 : 1);
    }
}

// The answer is a number within 0 to 30000; the island follows it when the
// input is brought in step, except while a drag holds the island, and a drag
// sets both.
TEST(GameState, AnswerAndIslandKeepInStepExceptWhileDragging)
{
    GameState state = threePlusFive();
    for (const auto& [given, kept] : {std::pair<std::int64_t, std::int32_t>{40000, 30000}, {-5, 0}, {7, 7}}) {
        state.SetAnswer(given);
        EXPECT_EQ(state.Answer(), kept) << given;
    }
    EXPECT_EQ(state.MovableNumber(), 0);  // not yet in step
    EXPECT_TRUE(state.SyncIslandToInput());
    EXPECT_EQ(state.MovableNumber(), 7);

    state.PressIsland(1, true, 8);  // the black island
    EXPECT_FALSE(state.Dragging());
    state.PressIsland(2, false, 8);  // another button
    EXPECT_FALSE(state.Dragging());
    EXPECT_FALSE(state.DragTo(500, Line.Unit()).has_value());

    state.PressIsland(2, true, 8);
    ASSERT_TRUE(state.Dragging());
    state.SetAnswer(2);
    EXPECT_FALSE(state.SyncIslandToInput());
    EXPECT_EQ(state.MovableNumber(), 7);  // held by the drag
    EXPECT_EQ(state.DragTo(39, Line.Unit()), 8);  // 31 px: one step from 7
    EXPECT_EQ(state.Answer(), 8);
    state.ReleaseIsland(true);
    EXPECT_FALSE(state.Dragging());
}

// After the jump the button reads "Új számítás" and the island can no longer
// be grabbed; a new exercise makes the answer 0 again.
TEST(GameState, AfterTheJumpNoDragUntilTheNextExercise)
{
    GameState state = threePlusFive();
    jump(state);
    state.PressIsland(2, true, 8);
    EXPECT_FALSE(state.Dragging());

    state.SetAnswer(8);
    state.DrawPair();
    EXPECT_TRUE(state.ReadyToJump());
    EXPECT_EQ(state.Answer(), 0);
}

}  // namespace
