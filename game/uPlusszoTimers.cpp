// The three timers: the jump, launched by "Ugorj!" and played one step per
// tick of tmrUgras; the waves (tmrHullam) and the clouds (tmrFelho).
#include "game/uPlusszo.h"

#include "game/core/RandomRange.h"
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
    showControls();
    tmrUgras->setInterval(game::CrouchInterval);
    tmrUgras->start();
}

void TfrmPlusszo::tmrUgrasTimer()
{
    // Only the idle state draws from the generator.
    const int idleDraw =
        state_.JumpState() == game::JumpState::Idle ? static_cast<int>(ProgramRandom().Below(100)) : 0;
    const game::JumpTickResult result = state_.JumpTick(idleDraw);
    pnlFo->ShowFigure();
    if (result.interval != 0)
        tmrUgras->setInterval(result.interval);
    if (result.judged) {
        showJumpButton();  // "Új számítás"
        pnlFo->ShowVerdict();
        ShowScore();
    }
    if (result.unlockControls)
        showControls();
}

void TfrmPlusszo::tmrHullamTimer()
{
    state_.TickWaves();
    pnlFo->ShowWaves();
}

void TfrmPlusszo::tmrFelhoTimer()
{
    state_.TickClouds(frameGeometry().width());
    pnlFo->ShowClouds();
}
