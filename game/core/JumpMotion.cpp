/*
 * Works out the speeds of a jump, then plays it as a state machine, one state per call. Launch
 * fills a JumpMotion; JumpTick acts on its state, moves it on and changes the figure in place,
 * while the result tells the caller what to show and when to tick next. A flight is judged once,
 * because the tick that judges it also leaves the Flight state.
 */
#include "game/core/JumpMotion.h"

#include "game/core/GameConstants.h"

namespace game {

JumpMotion Launch(int sceneWidth, bool addMode, double startX, double targetX, double unit, std::int32_t numDiff)
{
    JumpMotion motion;
    motion.state = JumpState::FirstCrouch;
    motion.velX = static_cast<double>(sceneWidth / SceneWidthPerSpeedStep);
    motion.gravity = JumpGravity;
    double flightTicks;
    if (addMode) {
        flightTicks = (targetX - startX) / motion.velX;
    } else {
        // The ticks are counted while the speed is still positive; with the sign flipped first, a
        // positive difference would launch the figure downwards.
        flightTicks = unit * numDiff / motion.velX;
        motion.velX = -motion.velX;
    }
    // With gravity 2 and 10 ticks velY is -10: the steps run from -10 to 10 and sum to 0 at the
    // 11th. That one, back at standing height, adds no sideways move, which leaves the 10 wanted.
    motion.velY = -motion.gravity * flightTicks / 2;
    // Nothing to cross: a sideways speed of 0.5 rounds to no step at all.
    if (motion.velY == 0)
        motion.velX = 0.5;
    return motion;
}

namespace {

// The ticks before the flight: the frame each shows, the state after it and the
// timer's interval from then on (0: as the launch set it).
struct BeforeFlight {
    JumpFrame frame;
    JumpState next;
    int interval;
};
// Indexed by the state minus FirstCrouch, so the rows must keep JumpState's order without gaps.
constexpr BeforeFlight beforeFlight[] = {
    {JumpFrame::Crouch, JumpState::DeepCrouch, 0},      // FirstCrouch
    {JumpFrame::DeepCrouch, JumpState::Rise, 0},        // DeepCrouch
    {JumpFrame::Crouch, JumpState::TakeOff, 0},         // Rise
    {JumpFrame::Stretched, JumpState::Flight, FlightInterval},  // TakeOff
};

JumpTickResult flightTick(JumpMotion& motion, FigurePosition& figure, const JumpScene& scene, bool answerIsRight)
{
    JumpTickResult result;
    // Tested before the landing: a figure this low has sunk, even if the answer has become right
    // meanwhile.
    if (figure.top >= scene.islandTop) {
        // The fall has ended: lift the figure back to the islands' level.
        motion.state = JumpState::Idle;
        figure.top = scene.islandTop;
        result.judged = true;
        return result;
    }
    // The flight starts at standing height too; without the velY test a right answer would land
    // before rising.
    if (figure.top >= scene.standingTop && answerIsRight && motion.velY >= 0) {
        motion.state = JumpState::LandingPause;
        result.frame = JumpFrame::Crouch;
        // Rounded sideways steps can end beside the target, so the landing sets the exact place.
        figure.left = scene.landingLeft;
        figure.top = scene.standingTop;
        figure.posY = figure.top;
        result.interval = LandingPause;
        result.judged = true;
        return result;
    }
    figure.posY += motion.velY;
    figure.top = Round(figure.posY);
    if (figure.top < scene.standingTop)
        figure.left += Round(motion.velX);
    if (figure.left > scene.rightmostLeft) {
        figure.left = scene.rightmostLeft;
        // The right edge cuts off the climb, and the fall starts from here.
        if (motion.velY < 0)
            motion.velY = 0;
        if (figure.top < 0) {
            figure.posY = 0;
            figure.top = 0;
        }
    }
    motion.velY += motion.gravity;
    return result;
}

}  // namespace

JumpTickResult JumpTick(JumpMotion& motion, FigurePosition& figure, const JumpScene& scene, bool answerIsRight,
                        int idleDraw)
{
    JumpTickResult result;
    switch (motion.state) {
    case JumpState::FirstCrouch:
    case JumpState::DeepCrouch:
    case JumpState::Rise:
    case JumpState::TakeOff: {
        const BeforeFlight& step = beforeFlight[static_cast<int>(motion.state) - static_cast<int>(JumpState::FirstCrouch)];
        result.frame = step.frame;
        result.interval = step.interval;
        motion.state = step.next;
        break;
    }
    case JumpState::Flight:
        return flightTick(motion, figure, scene, answerIsRight);
    case JumpState::LandingPause:
        // The pause lasts one tick, then the interval it lengthened is put back.
        motion.state = JumpState::Idle;
        result.interval = FlightInterval;
        break;
    case JumpState::Idle:
        result.frame = idleDraw <= 50 ? JumpFrame::ArmsDown : JumpFrame::ArmsUp;
        result.unlockControls = true;
        result.interval = IdleInterval;
        break;
    case JumpState::None:
        break;
    }
    return result;
}

}  // namespace game
