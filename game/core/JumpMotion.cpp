#include "JumpMotion.h"

#include "GameConstants.h"

namespace game {

JumpMotion Launch(int sceneWidth, bool addMode, double startX, double targetX, double unit, std::int32_t numDiff)
{
    JumpMotion motion;
    motion.state = 1;
    motion.velX = static_cast<double>(sceneWidth / SceneWidthPerSpeedStep);
    motion.gravity = JumpGravity;
    double flightTicks;
    if (addMode) {
        flightTicks = (targetX - startX) / motion.velX;
    } else {
        flightTicks = unit * numDiff / motion.velX;
        motion.velX = -motion.velX;
    }
    motion.velY = -motion.gravity * flightTicks / 2;
    // Nothing to cross: a sideways speed of 0.5 rounds to no step at all.
    if (motion.velY == 0)
        motion.velX = 0.5;
    return motion;
}

namespace {

JumpTickResult flightTick(JumpMotion& motion, FigurePosition& figure, const JumpScene& scene, std::int32_t answer)
{
    JumpTickResult result;
    if (figure.top >= scene.islandTop) {
        // The fall has ended: lift the figure back to the islands' level.
        motion.state = 7;
        figure.top = scene.islandTop;
        result.judged = true;
        return result;
    }
    if (figure.top >= scene.standingTop && answer == scene.expected && motion.velY >= 0) {
        motion.state = 6;
        result.frame = JumpFrame::Crouch;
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

JumpTickResult JumpTick(JumpMotion& motion, FigurePosition& figure, const JumpScene& scene, std::int32_t answer,
                        int idleDraw)
{
    JumpTickResult result;
    switch (motion.state) {
    case 1:
        result.frame = JumpFrame::Crouch;
        motion.state = 2;
        break;
    case 2:
        result.frame = JumpFrame::DeepCrouch;
        motion.state = 3;
        break;
    case 3:
        result.frame = JumpFrame::Crouch;
        motion.state = 4;
        break;
    case 4:
        result.frame = JumpFrame::Stretched;
        motion.state = 5;
        result.interval = FlightInterval;
        break;
    case 5:
        return flightTick(motion, figure, scene, answer);
    case 6:
        motion.state = 7;
        result.interval = FlightInterval;
        break;
    case 7:
        result.frame = idleDraw <= 50 ? JumpFrame::ArmsDown : JumpFrame::ArmsUp;
        result.unlockControls = true;
        result.interval = IdleInterval;
        break;
    default:
        break;
    }
    return result;
}

}  // namespace game
