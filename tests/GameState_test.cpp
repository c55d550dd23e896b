// The game's state: one answer, kept as a number, followed by the island and
// judged by one rule for the landing and for the score. Design scene: 705 px
// wide, shore 73, islands' top 322, figure 62 high, limit 10.
#include "game/core/GameState.h"

#include "game/core/GameConstants.h"
#include "game/core/RandomRange.h"
#include "tests/GameStateTestAccess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace game;

// 3+5= in the design scene (X(n) = 60.2 n + 80), the figure standing on its
// island at 3.
GameState threePlusFive()
{
    GameState state;
    state.DrawPair();
    GameStateTestAccess::SetPair(state, 3, 8);
    state.Setup(true);
    return state;
}

// Launches and ticks until the jump is judged; returns the ticks it took.
int jump(GameState& state)
{
    state.Launch();
    int ticks = 0;
    while (ticks < 2000) {
        ++ticks;
        if (state.JumpTick(0).judged)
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
        EXPECT_EQ(state.Figure().left, 246);
        EXPECT_EQ(state.Figure().top, 260);
        state.SetAnswer(c.answer);
        EXPECT_TRUE(state.ReadyToJump());
        EXPECT_EQ(jump(state), c.ticks) << c.answer;
        EXPECT_EQ(state.JumpState(), c.end) << c.answer;
        EXPECT_EQ(state.Figure().left, c.left) << c.answer;
        EXPECT_EQ(state.Figure().top, c.top) << c.answer;
        EXPECT_FALSE(state.ReadyToJump()) << "the button now reads \"Új számítás\"";
        EXPECT_EQ(state.Verdict(), c.right ? Verdict::Right : Verdict::Wrong) << c.answer;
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
    EXPECT_TRUE(state.MoveIslandToAnswer());
    EXPECT_EQ(state.MovableNumber(), 7);

    state.PressIsland(1, true, 8);  // the black island
    EXPECT_FALSE(state.Dragging());
    state.PressIsland(2, false, 8);  // another button
    EXPECT_FALSE(state.Dragging());
    EXPECT_FALSE(state.DragTo(500).dragging);

    state.PressIsland(2, true, 8);
    ASSERT_TRUE(state.Dragging());
    state.SetAnswer(2);
    EXPECT_FALSE(state.MoveIslandToAnswer());
    EXPECT_EQ(state.MovableNumber(), 7);  // held by the drag
    const GameState::DragStep step = state.DragTo(39);  // 31 px: one step from 7
    EXPECT_TRUE(step.dragging);
    EXPECT_TRUE(step.answerChanged);
    EXPECT_EQ(state.MovableNumber(), 8);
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

// The verdict is given once, by the tick that lands or sinks the figure, on
// the answer as it stands then: ticks after it, and answers changed after it,
// neither judge nor count again; a new exercise clears it.
TEST(GameState, TheLandingTickGivesTheOneVerdict)
{
    GameState state = threePlusFive();
    state.SetAnswer(8);
    state.Launch();
    int ticks = 0;
    while (!state.JumpTick(0).judged && ++ticks < 2000)
        EXPECT_EQ(state.Verdict(), Verdict::None);
    EXPECT_EQ(state.Verdict(), Verdict::Right);
    state.SetAnswer(7);
    for (int i = 0; i < 10; ++i)
        state.JumpTick(50);  // the pause, then idle gestures
    EXPECT_EQ(state.Verdict(), Verdict::Right);
    EXPECT_EQ(state.TotalJumps(), 1);
    EXPECT_EQ(state.CorrectCount(), 1);

    state.DrawPair();
    EXPECT_EQ(state.Verdict(), Verdict::None);
    EXPECT_EQ(state.TotalJumps(), 1);
}

// The scene follows its size: a wider and taller scene moves the number line's
// end and the islands, and puts a flying figure back on its island.
TEST(GameState, ResizingPlacesTheSceneForTheNewSize)
{
    GameState state = threePlusFive();
    EXPECT_EQ(state.Layout().island1Left, 253);
    EXPECT_EQ(state.Layout().waveTop, 330);
    state.Launch();
    for (int i = 0; i < 60; ++i)
        state.JumpTick(0);
    EXPECT_LT(state.Figure().top, 200);
    state.SetSceneSize({1005, 421});
    EXPECT_EQ(state.Figure().left, 336);  // Round(90.2 * 3 + 80 - 15)
    EXPECT_EQ(state.Figure().top, 372 - 62);
    EXPECT_DOUBLE_EQ(state.Figure().posY, 372 - 62);
    EXPECT_EQ(state.Layout().waveTop, 380);
}

// After the verdict a new size moves the figure with its place: on the
// island it landed on, or in the water where it sank (one pixel right of the
// landing place), never back to its start.
TEST(GameState, ResizingAfterTheVerdictKeepsTheFigureWhereItCameDown)
{
    struct Case {
        std::int32_t answer;
        int left, top;  // in the design scene
        int widerLeft, widerTop;  // 1005 x 421: X(n) = 90.2 n + 80
    };
    for (const Case c : {Case{8, 547, 260, 787, 372 - 62}, Case{7, 548, 322, 788, 372}}) {
        GameState state = threePlusFive();
        state.SetAnswer(c.answer);
        jump(state);
        state.SetSceneSize({705, 371});
        EXPECT_EQ(state.Figure().left, c.left) << c.answer;
        EXPECT_EQ(state.Figure().top, c.top) << c.answer;
        state.SetSceneSize({1005, 421});
        EXPECT_EQ(state.Figure().left, c.widerLeft) << c.answer;
        EXPECT_EQ(state.Figure().top, c.widerTop) << c.answer;
        state.DrawPair();
        state.Setup(true);
        EXPECT_EQ(state.Figure().left, Round(90.2 * state.Exercise().startNumber + 80) - 15) << "a new exercise: the start";
    }
}

}  // namespace

// The limit list's choice, whoever makes it: an entry takes its number, a
// number of one's own only from 1 to 30000, an entry the list lacks nothing;
// a limit taken draws a new exercise within it, once there is an exercise.
TEST(GameState, ALimitChosenByEntryOrOwnNumberDrawsAnExerciseWithinIt)
{
    GameState state;
    EXPECT_TRUE(state.ChooseLimitEntry(3));  // before the first exercise: nothing drawn
    EXPECT_EQ(state.ExerciseNumber(), 0);
    EXPECT_EQ(state.Limit(), 100);

    state = threePlusFive();
    struct Case {
        int entry;
        std::int64_t own;
        bool taken;
        int limitEntry;  // what the settings then keep
        std::int32_t limit;
    };
    const Case cases[] = {
        {10, 0, true, 10, 30000},
        {OwnLimitEntry, 37, true, OwnLimitEntry, 37},
        {OwnLimitEntry, 0, false, OwnLimitEntry, 37},
        {OwnLimitEntry, 30001, false, OwnLimitEntry, 37},
        {11, 0, false, OwnLimitEntry, 37},
        {-2, 0, false, OwnLimitEntry, 37},
        {0, 99, true, 0, 10},
    };
    for (const Case& c : cases) {
        const int before = state.ExerciseNumber();
        EXPECT_EQ(state.ChooseLimitEntry(c.entry, c.own), c.taken) << c.entry << " " << c.own;
        EXPECT_EQ(state.LimitEntry(), c.limitEntry) << c.entry << " " << c.own;
        EXPECT_EQ(state.Limit(), c.limit) << c.entry << " " << c.own;
        EXPECT_EQ(state.ExerciseNumber(), before + (c.taken ? 1 : 0)) << c.entry << " " << c.own;
        EXPECT_LE(state.NumLarge(), state.Limit());
    }
    EXPECT_EQ(LimitEntryOf(20), 1);
    EXPECT_EQ(LimitEntryOf(37), OwnLimitEntry);
    EXPECT_EQ(LimitEntryNamed("20-ig"), 1);
    for (const char* other : {"20", "20-IG", "20-i", " 20-ig"})
        EXPECT_EQ(LimitEntryNamed(other), OwnLimitEntry) << other;
}

namespace {

// The judged jump, as fields that compare and print.
auto fieldsOf(const GameState::JudgedJump& j)
{
    return std::tuple{j.addition, j.first, j.second, j.limit, j.answer, j.right, static_cast<int>(j.way)};
}

}  // namespace

// The journal's jump is given once per verdict, with the exercise as it is
// written, the limit, the answer and the way it was last given; a call that
// leaves the answer as it was keeps the way.
TEST(GameState, EachVerdictGivesOneJudgedJumpWithHowTheAnswerWasGiven)
{
    struct Case {
        const char* how;
        bool addition;
        void (*answer)(GameState&);
        GameState::JudgedJump expected;
    };
    const Case cases[] = {
        {"typed", true, [](GameState& s) { s.AnswerTyped(8); }, {true, 3, 5, 10, 8, true, AnswerWay::Typed}},
        {"number pad", false, [](GameState& s) { s.AnswerTyped(4, AnswerWay::Pad); },
         {false, 8, 5, 10, 4, false, AnswerWay::Pad}},
        {"stepped", false,
         [](GameState& s) {
             for (int i = 0; i < 3; ++i)
                 s.StepAnswer(+1);
             s.MoveIslandToAnswer();
         },
         {false, 8, 5, 10, 3, true, AnswerWay::Stepped}},
        {"dragged, then the box's key released", true,
         [](GameState& s) {
             s.PressIsland(2, true, 8);
             s.DragTo(39);  // one step from 0
             s.ReleaseIsland(true);
             s.AnswerTyped(1);
         },
         {true, 3, 5, 10, 1, false, AnswerWay::Dragged}},
        {"typed after a drag", true,
         [](GameState& s) {
             s.PressIsland(2, true, 8);
             s.DragTo(39);
             s.ReleaseIsland(true);
             s.AnswerTyped(8);
         },
         {true, 3, 5, 10, 8, true, AnswerWay::Typed}},
        {"none given", false, [](GameState&) {}, {false, 8, 5, 10, 0, false, AnswerWay::Typed}},
    };
    for (const Case& c : cases) {
        GameState state;
        state.DrawPair();
        GameStateTestAccess::SetPair(state, 3, 8);
        state.Setup(c.addition);
        c.answer(state);
        EXPECT_FALSE(state.TakeJudgedJump()) << c.how << ": not before the verdict";
        jump(state);
        const std::optional<GameState::JudgedJump> judged = state.TakeJudgedJump();
        ASSERT_TRUE(judged) << c.how;
        EXPECT_EQ(fieldsOf(*judged), fieldsOf(c.expected)) << c.how;
        for (int i = 0; i < 10; ++i)
            state.JumpTick(50);
        EXPECT_FALSE(state.TakeJudgedJump()) << c.how << ": given once";
    }
}

// With the practice of missed exercises off, a seed gives the series it
// always gave (captured from the game before the practice existed), also
// after the practice was on and kept a missed exercise.
TEST(GameState, WithThePracticeOffASeedDrawsTheExercisesItAlwaysDrew)
{
    struct Series {
        int limitEntry;
        bool addition;
        std::vector<std::string> exercises;
    };
    const Series series[] = {
        {0, true, {"7+3=", "1+9=", "6+3=", "7+0=", "3+6=", "4+4=", "3+3=", "3+7=", "2+6=", "4+4=",
                   "9+0=", "7+0=", "3+3=", "5+1=", "5+4=", "4+1=", "1+9=", "1+6=", "2+3=", "9+1="}},
        {2, false, {"31-3=",  "38-0=",  "49-13=", "45-8=",  "40-2=",  "34-14=", "30-13=", "47-11=", "48-36=", "42-4=",
                    "45-20=", "27-21=", "34-20=", "46-3=",  "45-4=",  "39-0=",  "42-17=", "34-2=",  "41-9=",  "48-3="}},
    };
    const auto drawn = [](GameState& state) {
        ProgramRandom().Seed(2027);
        std::vector<std::string> texts;
        for (int i = 0; i < 20; ++i) {
            state.NewExercise();
            texts.push_back(state.Exercise().text);
        }
        return texts;
    };
    for (const Series& s : series) {
        GameState state;
        state.ChooseOperation(s.addition);
        state.ChooseLimitEntry(s.limitEntry);
        EXPECT_EQ(drawn(state), s.exercises) << s.limitEntry;

        // On: the exercise on show is missed, then the practice is switched off.
        state.SetPracticeMissed(true);
        state.NewExercise();
        state.AnswerTyped(state.Expected() + 1);
        jump(state);
        state.SetPracticeMissed(false);
        EXPECT_EQ(drawn(state), s.exercises) << s.limitEntry << ", after the practice was on";
    }
}
