// The jump: launch from "Ugorj!", then one step per tick of tmrUgras.
#include "uPlusszo.h"

#include "GameConstants.h"
#include "RandomRange.h"

void TfrmPlusszo::spbUjClick()
{
    if (!state_.ReadyToJump()) {
        NewExercise();
        return;
    }
    // The keyboard leaves the controls that the flight locks, so that the focus
    // does not wander through them as they are disabled one by one.
    if (QWidget* focus = focusWidget(); focus != nullptr && focus != this)
        setFocus(Qt::OtherFocusReason);
    for (QWidget* control : {static_cast<QWidget*>(spbUj), static_cast<QWidget*>(udEredm),
                             static_cast<QWidget*>(edtEredm), static_cast<QWidget*>(cobMax),
                             static_cast<QWidget*>(rbKivon), static_cast<QWidget*>(rbPlusszo)})
        control->setEnabled(false);

    state_.Launch(pnlFo->width(), numberLine());
    tmrUgras->setInterval(game::CrouchInterval);
    tmrUgras->start();
}

void TfrmPlusszo::showFrame(const platform::TImage* frame)
{
    imgEmber->AssignPicture(frame->Picture());
}

void TfrmPlusszo::tmrUgrasTimer()
{
    // Only the idle state draws from the generator.
    const int idleDraw =
        state_.JumpState() == game::JumpState::Idle ? static_cast<int>(ProgramRandom().Below(100)) : 0;
    const game::JumpTickResult result =
        state_.JumpTick(numberLine(), pnlFo->width(), pnlHely2->y(), imgEmber->height(), idleDraw);
    showFigure();

    switch (result.frame) {
    case game::JumpFrame::Crouch: showFrame(img2); break;
    case game::JumpFrame::DeepCrouch: showFrame(img3); break;
    case game::JumpFrame::Stretched: showFrame(img4); break;
    case game::JumpFrame::ArmsUp: showFrame(img5); break;
    case game::JumpFrame::ArmsDown: showFrame(img6); break;
    case game::JumpFrame::Unchanged: break;
    }
    if (result.interval != 0)
        tmrUgras->setInterval(result.interval);
    if (result.judged) {
        showJumpButton();  // "Új számítás"
        EvaluateAnswer();
    }
    if (result.unlockControls)
        for (QWidget* control : {static_cast<QWidget*>(spbUj), static_cast<QWidget*>(cobMax),
                                 static_cast<QWidget*>(rbKivon), static_cast<QWidget*>(rbPlusszo)})
            control->setEnabled(true);
}
