// The jump: launch from "Ugorj!", then one step per tick of tmrUgras.
#include "uPlusszo.h"

#include "GameConstants.h"
#include "JumpMotion.h"
#include "RandomRange.h"

void TfrmPlusszo::spbUjClick()
{
    if (spbUj->text() != QStringLiteral("Ugorj!")) {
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

    const double unit = NumberToX(8) - NumberToX(7);
    const game::JumpMotion motion =
        game::Launch(pnlFo->width(), AddMode, NumberToX(NumSmall), NumberToX(NumLarge), unit, NumDiff);
    JumpState = motion.state;
    VelX = motion.velX;
    VelY = motion.velY;
    Gravity = motion.gravity;
    tmrUgras->setInterval(game::CrouchInterval);
    tmrUgras->start();
}

void TfrmPlusszo::showFrame(const platform::TImage* frame)
{
    imgEmber->AssignPicture(frame->Picture());
}

void TfrmPlusszo::tmrUgrasTimer()
{
    game::JumpMotion motion{JumpState, VelX, VelY, Gravity};
    game::FigurePosition figure{imgEmber->x(), imgEmber->y(), PosY};
    game::JumpScene scene;
    scene.islandTop = pnlHely2->y();
    scene.standingTop = scene.islandTop - imgEmber->height();
    scene.rightmostLeft = pnlFo->width() - game::FlightRightMargin;
    const std::int32_t target = AddMode ? NumLarge : NumSmall;
    scene.landingLeft = game::Round(NumberToX(target)) - SpriteOffset;
    scene.expected = Expected;
    // Only the idle state draws from the generator.
    const int idleDraw = JumpState == 7 ? static_cast<int>(ProgramRandom().Below(100)) : 0;

    const game::JumpTickResult result = game::JumpTick(motion, figure, scene, udEredm->Position(), idleDraw);

    JumpState = motion.state;
    VelX = motion.velX;
    VelY = motion.velY;
    PosY = figure.posY;
    if (figure.left != imgEmber->x() || figure.top != imgEmber->y())
        imgEmber->move(figure.left, figure.top);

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
        spbUj->setText(QStringLiteral("Új számítás"));
        EvaluateAnswer();
    }
    if (result.unlockControls)
        for (QWidget* control : {static_cast<QWidget*>(spbUj), static_cast<QWidget*>(cobMax),
                                 static_cast<QWidget*>(rbKivon), static_cast<QWidget*>(rbPlusszo)})
            control->setEnabled(true);
}
