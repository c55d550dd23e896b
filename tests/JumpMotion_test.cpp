// The jump's motion, tick by tick, with the worked numbers of the design scene:
// scene 705 x 371, shore 73 wide, islands' top 322, figure 62 high, limit 10.
#include "game/core/GameConstants.h"
#include "game/core/JumpMotion.h"
#include "game/core/NumberLine.h"
#include "game/core/Score.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

const NumberLine Line{632, 73, 10};  // X(n) = 60.2 n + 80

// One simulated jump and its running counts. The counts carry over from one fly call to the next,
// so a flight can be stopped part way and resumed with another answer.
struct Flight {
    JumpMotion motion;
    FigurePosition figure;
    JumpScene scene;
    std::int32_t expected = 0;
    int flightTicks = 0;  // ticks in the flight
    int judgedAt = 0;     // flight tick at which the answer was judged
    int judgements = 0;
};

// Builds a jump between two numbers: addition starts at small and aims at large, subtraction the
// reverse. The figure's left edge lies spriteOffset left of its number's place, e.g. 3 with offset
// 15: 260.6 - 15 = 245.6, rounded to 246.
Flight launch(bool addMode, std::int32_t small, std::int32_t large, int spriteOffset)
{
    Flight f;
    const std::int32_t start = addMode ? small : large;
    const std::int32_t target = addMode ? large : small;
    // Launch takes the smaller number's place first in both modes; addMode alone sets the
    // direction.
    f.motion = Launch(705, addMode, Line.X(small), Line.X(large), Line.Unit(), large - small);
    f.figure = {Round(Line.X(start) - spriteOffset), 260, 260};
    f.scene = {322, 260, 705 - FlightRightMargin, Round(Line.X(target)) - spriteOffset};
    f.expected = target;
    return f;
}

// Runs the crouch and take-off, then flight ticks until the answer is judged
// or maxFlightTicks have passed.
void fly(Flight& f, std::int32_t answer, int maxFlightTicks = 1000)
{
    // Fixed for this call but passed on every tick, so a later call can continue the same flight
    // with another verdict.
    const bool right = IsRightAnswer(answer, f.expected);
    while (f.motion.state != JumpState::Flight)
        JumpTick(f.motion, f.figure, f.scene, right, 0);
    // maxFlightTicks limits the flight's total, not this call's share: after a stop at 100, a
    // limit of 151 would allow 51 more.
    while (f.motion.state == JumpState::Flight && f.flightTicks < maxFlightTicks) {
        ++f.flightTicks;
        if (JumpTick(f.motion, f.figure, f.scene, right, 0).judged) {
            f.judgedAt = f.flightTicks;
            ++f.judgements;
        }
    }
}

TEST(JumpMotion, LaunchAimsAtTheCorrectResult)
{
    // The way is 5 * 60.2 = 301 pixels, at 2 per tick N = 150.5 ticks. Rising and falling back
    // within N ticks under gravity 0.08 needs velY = -0.08 * 150.5 / 2 = -6.02.
    const JumpMotion add = Launch(705, true, Line.X(3), Line.X(8), Line.Unit(), 5);
    EXPECT_EQ(add.state, JumpState::FirstCrouch);
    EXPECT_DOUBLE_EQ(add.velX, 2);
    EXPECT_DOUBLE_EQ(add.gravity, 0.08);
    EXPECT_NEAR(add.velY, -6.02, 1e-9);  // N = 150.5

    // Subtraction mirrors only the sideways speed; the arc is the same.
    const JumpMotion sub = Launch(705, false, Line.X(3), Line.X(8), Line.Unit(), 5);
    EXPECT_DOUBLE_EQ(sub.velX, -2);
    EXPECT_NEAR(sub.velY, -6.02, 1e-9);
}

TEST(JumpMotion, SidewaysSpeedFollowsTheSceneWidthInStepsOf300)
{
    // Both sides of each step: 899 / 300 drops to 2, while 900 / 300 gives 3.
    for (const auto& [width, speed] : {std::pair{600, 2}, {899, 2}, {900, 3}, {1199, 3}, {1200, 4}, {1499, 4}})
        EXPECT_DOUBLE_EQ(Launch(width, true, 100, 400, 10, 3).velX, speed) << width;
}

TEST(JumpMotion, CrouchTakeOffAndTheirFramesAndIntervals)
{
    // No flight tick is run here: the fourth tick is the first to return FlightInterval.
    Flight f = launch(true, 3, 8, 15);
    const JumpFrame frames[] = {JumpFrame::Crouch, JumpFrame::DeepCrouch, JumpFrame::Crouch, JumpFrame::Stretched};
    const int intervals[] = {0, 0, 0, FlightInterval};
    for (int i = 0; i < 4; ++i) {
        const JumpTickResult r = JumpTick(f.motion, f.figure, f.scene, true, 0);
        EXPECT_EQ(r.frame, frames[i]);
        EXPECT_EQ(r.interval, intervals[i]);
        EXPECT_EQ(static_cast<int>(f.motion.state), i + 2);  // the states 2 to 5, as the jump counts them
    }
    EXPECT_EQ(f.figure.left, 246);  // the crouch does not move the figure
}

TEST(JumpMotion, WorkedAdditionRisesToThirtyAndLandsAt547)
{
    Flight f = launch(true, 3, 8, 15);
    // Sideways movement ends once the figure is back at its starting height: 246 + 151 * 2 = 548,
    // and tick 152, which takes it below 260, adds nothing.
    fly(f, 8, 151);
    EXPECT_EQ(f.figure.left, 548);
    int apex = 260;
    Flight g = launch(true, 3, 8, 15);
    // Stepped by hand rather than with fly, because the apex needs the top after every tick.
    while (g.motion.state != JumpState::Flight)
        JumpTick(g.motion, g.figure, g.scene, true, 0);
    for (int i = 0; i < 152; ++i) {
        JumpTick(g.motion, g.figure, g.scene, true, 0);
        apex = std::min(apex, g.figure.top);
    }
    EXPECT_EQ(apex, 30);
    // Each tick moves by velY before gravity is added, so after n ticks posY = 260 - 6.02 n + 0.04
    // n (n - 1): 30.48 for n = 76, the apex, and 263.04 for n = 152.
    EXPECT_EQ(g.figure.top, 263);  // after step 152

    // Tick 152 passed 260, but the landing is judged one tick later. A right answer then moves the
    // figure from 548 to the exact landing place, 562 - 15 = 547.
    const JumpTickResult landing = JumpTick(g.motion, g.figure, g.scene, true, 0);  // flight tick 153
    EXPECT_TRUE(landing.judged);
    EXPECT_EQ(landing.frame, JumpFrame::Crouch);
    EXPECT_EQ(landing.interval, LandingPause);
    EXPECT_EQ(g.motion.state, JumpState::LandingPause);
    EXPECT_EQ(g.figure.left, 547);
    EXPECT_EQ(g.figure.top, 260);
    EXPECT_DOUBLE_EQ(g.figure.posY, 260);
}

TEST(JumpMotion, WrongAnswerFallsStraightDownAndIsLiftedToTheIslands)
{
    // A wrong answer is not judged at 260 but at the islands' top, 322. Tick 162 leaves posY at
    // 328.04, and tick 163 sets the top back to 322. The left edge stays at 548, without the
    // correction a right answer gets.
    Flight f = launch(true, 3, 8, 15);
    fly(f, 7);
    EXPECT_EQ(f.judgedAt, 163);
    EXPECT_EQ(f.judgements, 1);
    EXPECT_EQ(f.motion.state, JumpState::Idle);
    EXPECT_EQ(f.figure.top, 322);
    EXPECT_EQ(f.figure.left, 548);
}

TEST(JumpMotion, AnswerIsReadAfreshSoAChangeDuringTheFlightCounts)
{
    // The first call stops after 100 flight ticks, before any judgement; the second resumes there,
    // so judgedAt still counts from take-off.
    Flight f = launch(true, 3, 8, 15);
    fly(f, 0, 100);      // wrong while rising...
    fly(f, 8);           // ...right by the time it comes down
    EXPECT_EQ(f.motion.state, JumpState::LandingPause);
    EXPECT_EQ(f.judgedAt, 153);
}

TEST(JumpMotion, WorkedSubtractionLandsAt242)
{
    // Starts at 561.6 - 19 = 542.6, rounded to 543. After 151 moves of -2 it is at 241, and the
    // landing corrects that to 261 - 19 = 242.
    Flight f = launch(false, 3, 8, 19);
    EXPECT_EQ(f.figure.left, 543);
    fly(f, 3, 152);
    EXPECT_EQ(f.figure.left, 241);  // where the flight itself brought it
    fly(f, 3);
    EXPECT_EQ(f.judgedAt, 153);
    EXPECT_EQ(f.figure.left, 242);
}

TEST(JumpMotion, DifferenceOfZeroLandsAtOnceOrSinksStraightDown)
{
    // With no distance to cover there is no upward speed, and velX is 0.5 in both modes.
    const JumpMotion m = Launch(705, true, Line.X(7), Line.X(7), Line.Unit(), 0);
    EXPECT_EQ(m.velY, 0);
    EXPECT_DOUBLE_EQ(m.velX, 0.5);
    EXPECT_DOUBLE_EQ(Launch(705, false, Line.X(7), Line.X(7), Line.Unit(), 0).velX, 0.5);

    // The figure already stands at landing height, so the first flight tick judges it.
    Flight right = launch(true, 7, 7, 15);
    fly(right, 7);
    EXPECT_EQ(right.judgedAt, 1);
    EXPECT_EQ(right.figure.left, 486);

    // Gravity alone pulls it down: after 40 ticks posY = 260 + 0.04 * 40 * 39 = 322.4, so tick 41
    // judges it. It never rises above 260, so velX moves it nowhere.
    Flight wrong = launch(true, 7, 7, 15);
    fly(wrong, 3);
    EXPECT_EQ(wrong.judgedAt, 41);
    EXPECT_EQ(wrong.figure.left, 486);
    EXPECT_EQ(wrong.figure.top, 322);
}

TEST(JumpMotion, RightEdgeHoldsTheFigureStopsItRisingAndClampsItsTop)
{
    // One step would lead to 679 + 3 = 682 and -5 - 2 = -7; the edge at 680 and the scene's top at
    // 0 hold it.
    JumpMotion m{JumpState::Flight, 3, -2, 0.08};
    FigurePosition fig{679, -5, -5.0};
    const JumpScene scene{322, 260, 680, 0};
    JumpTick(m, fig, scene, false, 0);
    EXPECT_EQ(fig.left, 680);
    EXPECT_EQ(fig.top, 0);
    EXPECT_DOUBLE_EQ(fig.posY, 0);
    EXPECT_DOUBLE_EQ(m.velY, 0.08);  // stopped, then gravity

    // Away from the edge the figure may rise above the scene.
    JumpMotion free{JumpState::Flight, 2, -3, 0.08};
    // Same scene, but far from the edge: 1 - 3 = -2 stays negative.
    FigurePosition high{300, 1, 1.0};
    JumpTick(free, high, scene, false, 0);
    EXPECT_EQ(high.top, -2);
}

TEST(JumpMotion, LandingPauseThenIdleGesturesEveryThreeHundredMs)
{
    // The tick that ends the pause does not unlock the controls yet; the first idle tick does.
    JumpMotion m{JumpState::LandingPause, 2, 1, 0.08};
    FigurePosition fig{547, 260, 260};
    const JumpScene scene{322, 260, 680, 547};
    const JumpTickResult pause = JumpTick(m, fig, scene, true, 0);
    EXPECT_EQ(m.state, JumpState::Idle);
    EXPECT_EQ(pause.interval, FlightInterval);
    EXPECT_FALSE(pause.unlockControls);

    // The draw picks the gesture, with the change between 50 and 51. The state stays Idle, so the
    // same motion serves all four draws.
    for (const auto& [draw, frame] : {std::pair{0, JumpFrame::ArmsDown}, {50, JumpFrame::ArmsDown},
                                      {51, JumpFrame::ArmsUp}, {99, JumpFrame::ArmsUp}}) {
        const JumpTickResult idle = JumpTick(m, fig, scene, true, draw);
        EXPECT_EQ(idle.frame, frame) << draw;
        EXPECT_TRUE(idle.unlockControls);
        EXPECT_EQ(idle.interval, IdleInterval);
        EXPECT_FALSE(idle.judged);
        EXPECT_EQ(m.state, JumpState::Idle);
    }
}

}  // namespace
