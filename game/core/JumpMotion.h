// The jump, one step per timer tick: crouch, take-off, ballistic flight, then a
// landing on the island or a fall into the water, then idle gestures.
#pragma once

#include <cstdint>

namespace game {

// The jump's phases, numbered as the game counts them. Each is named for what
// the next tick in it does.
enum class JumpState : std::int32_t {
    None = 0,          // no jump yet since the window was created
    FirstCrouch = 1,   // shows img2
    DeepCrouch = 2,    // shows img3
    Rise = 3,          // rising from the crouch: img2 again
    TakeOff = 4,       // shows img4; the flight follows
    Flight = 5,        // the flight test and one step, until a landing or the end of a fall
    LandingPause = 6,  // on the island after a landing
    Idle = 7,          // a gesture every 300 ms until the next exercise
};

// The figure's frames; a tick that leaves the frame as it was gives Unchanged.
enum class JumpFrame {
    Unchanged,
    Crouch /*img2*/,
    DeepCrouch /*img3*/,
    Stretched /*img4*/,
    ArmsUp /*img5*/,
    ArmsDown /*img6*/,
    Standing /*img1*/,
};

// The figure as the jump moves it: Left and Top in pixels, PosY exact.
struct FigurePosition {
    int left = 0;
    int top = 0;
    double posY = 0;
};

struct JumpMotion {
    JumpState state = JumpState::None;
    double velX = 0;     // px per tick, positive to the right
    double velY = 0;     // px per tick, positive downwards
    double gravity = 0;  // px per tick per tick
};

// What the scene tells a tick.
struct JumpScene {
    int islandTop = 0;       // I
    int standingTop = 0;     // S = I - figure height
    int rightmostLeft = 0;   // E = scene width - 25
    int landingLeft = 0;     // Round(NumberToX(target)) - SpriteOffset
};

// What the window has to do after a tick.
struct JumpTickResult {
    JumpFrame frame = JumpFrame::Unchanged;
    int interval = 0;          // the timer's new interval in ms; 0: unchanged
    bool judged = false;       // landed or sunk: caption "Új számítás", EvaluateAnswer
    bool unlockControls = false;  // idle tick: enable spbUj, cobMax, rbKivon, rbPlusszo
};

// The launch: speeds for a flight of N ticks from the start to the target.
// startX/targetX are NumberToX of the two numbers in an addition; unit is one
// number's width, used with the difference in a subtraction.
JumpMotion Launch(int sceneWidth, bool addMode, double startX, double targetX, double unit, std::int32_t numDiff);

// One tick of the jump timer. answerIsRight is the verdict on the answer as it
// stands at this tick (the answer may change while the figure flies); it
// decides only whether the figure lands. idleDraw is a value from 0 to 99 used
// only by the idle state.
JumpTickResult JumpTick(JumpMotion& motion, FigurePosition& figure, const JumpScene& scene, bool answerIsRight,
                        int idleDraw);

}  // namespace game
