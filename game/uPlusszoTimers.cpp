// The three timers: the jump, launched by "Ugorj!" and played one step per
// tick of tmrUgras; the waves (tmrHullam) and the clouds (tmrFelho).
#include "game/uPlusszo.h"

#include "common/RandomRange.h"
#include "game/core/GameConstants.h"

void TfrmPlusszo::spbUjClick()
{
    if (!state_.ReadyToJump()) {
        NewExercise();
        return;
    }
    // A digit's release still waiting counts before the answer is locked.
    takeKeyReleaseNow();
    // The keyboard leaves the controls that the flight locks, so that the focus
    // does not wander through them as they are disabled one by one.
    if (QWidget* focus = focusWidget(); focus != nullptr && focus != this)
        setFocus(Qt::OtherFocusReason);
    state_.Launch();
    Refresh();
    tmrUgras->setInterval(game::CrouchInterval);
    tmrUgras->start();
}

void TfrmPlusszo::tmrUgrasTimer()
{
    // Only the idle state draws from the generator.
    const int idleDraw =
        state_.JumpState() == game::JumpState::Idle ? static_cast<int>(ProgramRandom().Below(100)) : 0;
    const game::JumpTickResult result = state_.JumpTick(idleDraw);
    if (result.interval != 0)
        tmrUgras->setInterval(result.interval);
    Refresh();  // the figure; once judged "Új számítás", the verdict and the score
}

void TfrmPlusszo::tmrHullamTimer()
{
    state_.TickWaves();
    Refresh();
}

void TfrmPlusszo::tmrFelhoTimer()
{
    state_.TickClouds(frameGeometry().width());
    Refresh();
}
