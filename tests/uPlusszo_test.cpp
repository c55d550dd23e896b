// The main window as a child meets it: exercises, the scene, the three ways of
// answering, the jump and the score.
#include "common/qt/PixelRoutines.h"
#include "tests/MainWindowFixture.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {

TEST_F(MainWindowTest, FirstStartShowsAnAdditionUpToTen)
{
    EXPECT_EQ(ui().cobMax()->currentText(), "10-ig");
    EXPECT_EQ(scene().PartText(Part::lblVeg), "10");
    EXPECT_EQ(state().Limit(), 10);
    EXPECT_TRUE(state().AddMode());
    EXPECT_GE(state().NumSmall(), 1);
    EXPECT_LE(state().NumSmall(), 9);
    EXPECT_GE(state().NumLarge(), std::max(state().NumSmall(), 5));
    EXPECT_LE(state().NumLarge(), 10);
    EXPECT_EQ(ui().lblOssz()->text(), "Összes ugrás: 0");
    EXPECT_EQ(ui().lblHelyes()->text(), "Helyes válasz: 0");
    EXPECT_EQ(ui().lblHelytelen()->text(), "Helytelen válasz: 0");
    EXPECT_EQ(ui().spbUj()->text(), "Ugorj!");
    EXPECT_EQ(scene().size(), QSize(705, 371));
    EXPECT_TRUE(ui().tmrHullam()->isActive());
    EXPECT_TRUE(ui().tmrFelho()->isActive());
    EXPECT_FALSE(ui().tmrUgras()->isActive());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(MainWindowTest, ThreePlusFiveAndEightMinusFive)
{
    exercise(true, 3, 8);
    EXPECT_EQ(ui().lblSzamol()->text(), "3+5=");
    EXPECT_EQ(state().Expected(), 8);
    EXPECT_EQ(scene().PartText(Part::lblHely1), "3");
    EXPECT_EQ(scene().PartText(Part::lblHely2), "0");
    EXPECT_EQ(filledWith(Part::pnlHely1), QColor(Qt::black));
    EXPECT_EQ(filledWith(Part::pnlHely2), QColor(0, 128, 0));
    // The answer box follows the exercise text at 2 px, the up-down against it.
    EXPECT_EQ(ui().edtEredm()->x(), ui().lblSzamol()->x() + ui().lblSzamol()->width() + 2);
    EXPECT_EQ(ui().udEredm()->x(), ui().edtEredm()->x() + 73);

    exercise(false, 3, 8);
    EXPECT_EQ(ui().lblSzamol()->text(), "8-5=");
    EXPECT_EQ(state().Expected(), 3);
    EXPECT_EQ(scene().PartText(Part::lblHely2), "8");
    EXPECT_EQ(scene().PartText(Part::lblHely1), "0");
    EXPECT_EQ(filledWith(Part::pnlHely2), QColor(Qt::black));
    EXPECT_EQ(filledWith(Part::pnlHely1), QColor(0, 128, 0));
}

TEST_F(MainWindowTest, SceneIsPlacedWithTheDesignNumbers)
{
    exercise(true, 3, 8);
    EXPECT_EQ(part(Part::pnlPart).y(), 322);
    EXPECT_EQ(part(Part::pnlViz).y(), 336);
    EXPECT_EQ(part(Part::pnlViz).width(), 632);
    EXPECT_EQ(part(Part::imgEmber).size(), QSize(36, 62));
    EXPECT_EQ(part(Part::imgEmber).y(), 260);
    EXPECT_EQ(part(Part::WaveStrip).y(), 330);
    EXPECT_EQ(part(Part::imgEmber).x(), 246);
    EXPECT_EQ(part(Part::pnlHely1), QRect(253, 322, 16, 17));
    EXPECT_EQ(part(Part::pnlHely2), QRect(72, 322, 16, 17));
}

// The labels of the number line and of the green island with the design
// font, whose digits are 9 px wide: "1" at Round(140.2 - 4.5) - 73, and "0"
// at Round(80 - 4.5 - 73), 2.5 rounding to 2.
TEST_F(MainWindowTest, SceneLabelsStandAtTheirWorkedPlaces)
{
    exercise(true, 3, 8);
    if (part(Part::lbl1).width() != 9)
        GTEST_SKIP() << "a font whose digits are not 9 px wide is in use";
    EXPECT_EQ(onWater(Part::lbl1), 63);
    EXPECT_EQ(part(Part::lblHely2).width(), 9);
    EXPECT_EQ(onWater(Part::lblHely2), 2);
}

// The numbers are painted on the water: the line's ends in navy, the fixed
// island's in black, the movable island's in green.
TEST_F(MainWindowTest, NumbersArePaintedInTheirColoursOnTheWater)
{
    exercise(true, 3, 8);
    EXPECT_TRUE(drawnIn(Part::lbl1, QColor(0, 0, 128)));
    EXPECT_TRUE(drawnIn(Part::lblVeg, QColor(0, 0, 128)));
    EXPECT_TRUE(drawnIn(Part::lblHely1, QColor(0, 0, 0)));
    EXPECT_TRUE(drawnIn(Part::lblHely2, QColor(0, 128, 0)));
    EXPECT_FALSE(drawnIn(Part::lblHely2, QColor(0, 0, 0)));
}

// The islands stand in front of the waves and the water they reach into
// (their whole place shows their colour), the movable one in front of the
// fixed one when the answer puts it there.
TEST_F(MainWindowTest, StackingOrderPutsTheMovableIslandInFrontOfTheFixedOne)
{
    for (const bool addition : {true, false}) {
        exercise(addition, 3, 8);
        ui().edtEredm()->setText(addition ? "3" : "8");
        window->edtEredmKeyUp();
        EXPECT_EQ(part(Part::pnlHely1), part(Part::pnlHely2)) << addition;
        EXPECT_GT(part(Part::pnlHely1).bottom(), part(Part::pnlViz).top()) << addition;
        EXPECT_EQ(filledWith(Part::pnlHely1), QColor(0, 128, 0)) << addition;
    }
}

TEST_F(MainWindowTest, TypedAnswersMoveTheIslandAtTheKeyRelease)
{
    exercise(true, 3, 8);
    struct Typed {
        const char* text;
        int position;
    };
    // The box itself takes only digits and a leading minus sign.
    for (const Typed t : {Typed{"7", 7}, {"2,5", 25}, {"abc", 0}, {"-5", 0}, {"40000", 30000}}) {
        ui().edtEredm()->setText(t.text);
        window->edtEredmKeyUp();
        EXPECT_EQ(state().Answer(), t.position) << t.text;
        EXPECT_EQ(scene().PartText(Part::lblHely2).toInt(), t.position) << t.text;
    }
    ui().edtEredm()->setText("25");
    window->edtEredmKeyUp();
    EXPECT_EQ(part(Part::pnlHely2).x(), 1577);
    EXPECT_EQ(onWater(Part::lblHely2), 705 - part(Part::lblHely2).width() - 73);
}

TEST_F(MainWindowTest, UpDownWritesTheBoxAndTheIslandFollowsAtTheRelease)
{
    exercise(true, 3, 8);
    ui().udEredm()->Step(+1);
    ui().udEredm()->Step(+1);
    EXPECT_EQ(ui().edtEredm()->text(), "2");
    EXPECT_EQ(scene().PartText(Part::lblHely2).toInt(), 0);
    window->udEredmMouseUp();
    EXPECT_EQ(scene().PartText(Part::lblHely2).toInt(), 2);
}

// The box is written only when the answer changes, in plain digits; the answer
// stays within 0 to 30000 whichever way it is given.
TEST_F(MainWindowTest, TheBoxIsWrittenOnlyWhenTheAnswerChanges)
{
    exercise(true, 3, 8);
    ui().edtEredm()->setText("-5");  // reads as 0, the answer it already is
    window->edtEredmKeyUp();
    EXPECT_EQ(ui().edtEredm()->text(), "-5");
    ui().udEredm()->Step(-1);
    EXPECT_EQ(state().Answer(), 0);
    EXPECT_EQ(ui().edtEredm()->text(), "-5");
    ui().edtEredm()->setText("40000");
    window->edtEredmKeyUp();
    EXPECT_EQ(ui().edtEredm()->text(), "30000");
    ui().udEredm()->Step(+1);
    EXPECT_EQ(state().Answer(), 30000);
    ui().udEredm()->Step(-1);
    EXPECT_EQ(ui().edtEredm()->text(), "29999");
}

TEST_F(MainWindowTest, DraggingTheGreenIslandStepsInWholeUnits)
{
    exercise(true, 3, 8);
    window->pnlHely2MouseDown(2, Qt::LeftButton, 8);
    window->pnlHely2MouseMove(2, 38);
    EXPECT_EQ(state().Answer(), 0);
    window->pnlHely2MouseMove(2, 39);
    EXPECT_EQ(state().Answer(), 1);
    EXPECT_EQ(ui().edtEredm()->selectedText(), "1");
    EXPECT_EQ(part(Part::pnlHely2).x(), 132);  // Round(140.2 - 8)
    // The island moved under the mouse: the same screen point is now near it.
    window->pnlHely2MouseMove(2, 39 - 60);
    EXPECT_EQ(state().Answer(), 1);
    window->pnlHely2MouseMove(2, 5000);
    EXPECT_EQ(state().Answer(), 10);
    EXPECT_EQ(ui().edtEredm()->text(), "10");
    const int figureLeft = part(Part::imgEmber).x();
    window->pnlHely2MouseUp(2, Qt::LeftButton);
    EXPECT_FALSE(state().Dragging());
    EXPECT_EQ(part(Part::imgEmber).x(), figureLeft);
}

// The scene finds the island under a press itself: the movable one where
// both stand, x within it; that island keeps the moves and the release
// however far the pointer goes. A press on the sky picks nothing and is left
// to the window.
TEST_F(MainWindowTest, ThePressedIslandKeepsThePointerUntilItsRelease)
{
    exercise(true, 3, 8);
    // What the scene reported, one entry a signal: the island, the button
    // (for a press and a release) and x (for a press and a move).
    using Args = QList<QVariant>;
    QList<Args> pressed, moved, released;
    QObject::connect(&scene(), &TSceneView::IslandPressed, [&](int island, Qt::MouseButton button, int x) {
        pressed.append({island, QVariant::fromValue(button), x});
    });
    QObject::connect(&scene(), &TSceneView::IslandMoved, [&](int island, int x) { moved.append({island, x}); });
    QObject::connect(&scene(), &TSceneView::IslandReleased, [&](int island, Qt::MouseButton button) {
        released.append({island, QVariant::fromValue(button)});
    });
    const auto send = [this](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, scene().mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&scene(), &event);
        return event.isAccepted();
    };
    // The one signal reported since the last look.
    const auto signalled = [](QList<Args>& seen) {
        const Args one = seen.size() == 1 ? seen.front() : Args{"not one signal", int(seen.size())};
        seen.clear();
        return one;
    };

    const QPoint sky(300, 100);
    EXPECT_FALSE(send(QEvent::MouseButtonPress, sky, Qt::LeftButton, Qt::LeftButton));
    EXPECT_FALSE(send(QEvent::MouseMove, part(Part::pnlHely2).center(), Qt::NoButton, Qt::LeftButton));
    EXPECT_FALSE(send(QEvent::MouseButtonRelease, part(Part::pnlHely2).center(), Qt::LeftButton, Qt::NoButton));
    EXPECT_TRUE(pressed.isEmpty() && moved.isEmpty() && released.isEmpty());

    const QPoint black = part(Part::pnlHely1).topLeft();
    EXPECT_TRUE(send(QEvent::MouseButtonPress, black + QPoint(5, 3), Qt::LeftButton, Qt::LeftButton));
    EXPECT_EQ(signalled(pressed), (Args{1, QVariant::fromValue(Qt::LeftButton), 5}));
    send(QEvent::MouseButtonRelease, black + QPoint(5, 3), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(signalled(released), (Args{1, QVariant::fromValue(Qt::LeftButton)}));

    // The green island on 3, over the black one: it is in front.
    ui().edtEredm()->setText("3");
    window->edtEredmKeyUp();
    ASSERT_EQ(part(Part::pnlHely2).topLeft(), black);
    send(QEvent::MouseButtonPress, black + QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(signalled(pressed), (Args{2, QVariant::fromValue(Qt::LeftButton), 2}));
    send(QEvent::MouseMove, black + QPoint(102, -200), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(signalled(moved), (Args{2, 102}));
    send(QEvent::MouseButtonPress, black + QPoint(102, -200), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(signalled(pressed).value(0), 2);
    send(QEvent::MouseButtonRelease, sky, Qt::RightButton, Qt::LeftButton);
    EXPECT_EQ(signalled(released), (Args{2, QVariant::fromValue(Qt::RightButton)}));
    send(QEvent::MouseButtonRelease, sky, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(signalled(released), (Args{2, QVariant::fromValue(Qt::LeftButton)}));
    EXPECT_FALSE(state().Dragging());
    EXPECT_FALSE(send(QEvent::MouseMove, sky, Qt::NoButton, Qt::LeftButton));
    EXPECT_TRUE(moved.isEmpty());
}

TEST_F(MainWindowTest, PressesThatStartNoDrag)
{
    exercise(true, 3, 8);
    window->pnlHely2MouseDown(1, Qt::LeftButton, 8);  // the black island
    EXPECT_FALSE(state().Dragging());
    window->pnlHely2MouseDown(2, Qt::RightButton, 8);
    EXPECT_FALSE(state().Dragging());
    jump();
    window->pnlHely2MouseDown(2, Qt::LeftButton, 8);  // "Új számítás"
    EXPECT_FALSE(state().Dragging());
}

TEST_F(MainWindowTest, RightAnswerLandsOnTheIslandAndIsCounted)
{
    exercise(true, 3, 8);
    ui().edtEredm()->setText("8");
    window->edtEredmKeyUp();
    const int ticks = jump();
    EXPECT_EQ(ticks, 4 + 153);
    EXPECT_EQ(state().JumpState(), game::JumpState::LandingPause);
    EXPECT_EQ(part(Part::imgEmber).x(), 547);
    EXPECT_EQ(part(Part::imgEmber).y(), 260);
    EXPECT_EQ(ui().spbUj()->text(), "Új számítás");
    EXPECT_EQ(scene().PartText(Part::lblValasz), "A válasz helyes!");
    EXPECT_TRUE(drawnIn(Part::lblValasz, QColor(255, 255, 0)));
    EXPECT_EQ(part(Part::lblValasz).y(), 322 - 150);
    EXPECT_EQ(part(Part::lblValasz).x(), (705 - part(Part::lblValasz).width()) / 2);
    EXPECT_EQ(ui().tmrUgras()->interval(), 400);
    EXPECT_FALSE(ui().spbUj()->isEnabled());  // until the first idle tick

    window->tmrUgrasTimer();  // the pause
    window->tmrUgrasTimer();  // the first gesture
    EXPECT_EQ(ui().tmrUgras()->interval(), 300);
    for (QWidget* on : {static_cast<QWidget*>(ui().spbUj()), static_cast<QWidget*>(ui().cobMax()),
                        static_cast<QWidget*>(ui().rbKivon()), static_cast<QWidget*>(ui().rbPlusszo())})
        EXPECT_TRUE(on->isEnabled());
    EXPECT_FALSE(ui().edtEredm()->isEnabled());
    EXPECT_FALSE(ui().udEredm()->isEnabled());
    EXPECT_EQ(state().TotalJumps(), 1);  // judged exactly once
}

TEST_F(MainWindowTest, WrongAnswerSinksAtTheCorrectPlaceAndShowsTheAnswerInRed)
{
    exercise(true, 3, 8);
    const int ticks = jump();  // the answer stays 0
    EXPECT_EQ(ticks, 4 + 163);
    EXPECT_EQ(part(Part::imgEmber).y(), 322);
    EXPECT_EQ(part(Part::imgEmber).x(), 548);
    // The figure is painted under the water: across its legs the water shows.
    const int legsRow = scene().height() - 3 - 322;
    bool legsDrawn = false;
    for (int x = 0; x < 36; ++x)
        legsDrawn = legsDrawn || GetBitmapPixel(parts().FigureFrame().Bitmap(), x, legsRow) == 0u;
    ASSERT_TRUE(legsDrawn);
    const QImage shown = scene().grab().toImage();
    for (int x = 548; x < 548 + 36; ++x)
        EXPECT_EQ(shown.pixelColor(x, 322 + legsRow), QColor(0, 255, 255)) << x;
    EXPECT_EQ(scene().PartText(Part::lblValasz), "A helyes válasz: 8");
    EXPECT_TRUE(drawnIn(Part::lblValasz, QColor(255, 0, 0)));
    EXPECT_EQ(state().WrongCount(), 1);
}

TEST_F(MainWindowTest, ScoreCountsJumpsAndResetsAtOnce)
{
    exercise(true, 3, 8);
    jump();
    window->spbUjClick();  // "Új számítás"
    EXPECT_EQ(ui().spbUj()->text(), "Ugorj!");
    EXPECT_TRUE(scene().PartText(Part::lblValasz).isEmpty());
    EXPECT_TRUE(part(Part::lblValasz).isEmpty());
    EXPECT_FALSE(ui().tmrUgras()->isActive());
    exercise(true, 3, 8);
    ui().edtEredm()->setText("8");
    window->edtEredmKeyUp();
    jump();
    exercise(true, 3, 8);
    jump();
    EXPECT_EQ(ui().lblOssz()->text(), "Összes ugrás: 3");
    EXPECT_EQ(ui().lblHelyes()->text(), "Helyes válasz: 1");
    EXPECT_EQ(ui().lblHelytelen()->text(), "Helytelen válasz: 2");
    window->spbNullazClick();
    EXPECT_EQ(ui().lblOssz()->text(), "Összes ugrás: 0");
    EXPECT_EQ(state().TotalJumps() + state().CorrectCount() + state().WrongCount(), 0);
}

TEST_F(MainWindowTest, DuringTheJumpTheAnswerCannotChangeAndADragStillCounts)
{
    exercise(true, 3, 8);
    window->spbUjClick();
    for (QWidget* off : {static_cast<QWidget*>(ui().spbUj()), static_cast<QWidget*>(ui().udEredm()),
                         static_cast<QWidget*>(ui().edtEredm()), static_cast<QWidget*>(ui().cobMax()),
                         static_cast<QWidget*>(ui().rbKivon()), static_cast<QWidget*>(ui().rbPlusszo())})
        EXPECT_FALSE(off->isEnabled());
    for (int i = 0; i < 20; ++i)
        window->tmrUgrasTimer();
    // Dragged to 8 in the air: the figure lands.
    window->pnlHely2MouseDown(2, Qt::LeftButton, 0);
    window->pnlHely2MouseMove(2, 8 * 61);
    window->pnlHely2MouseUp(2, Qt::LeftButton);
    EXPECT_EQ(state().Answer(), 8);
    while (state().TotalJumps() == 0)
        window->tmrUgrasTimer();
    EXPECT_EQ(state().CorrectCount(), 1);
}

TEST_F(MainWindowTest, ResizeDuringTheJumpPutsTheFigureBackOnItsIsland)
{
    exercise(true, 3, 8);
    window->spbUjClick();
    for (int i = 0; i < 60; ++i)
        window->tmrUgrasTimer();
    EXPECT_LT(part(Part::imgEmber).y(), 200);
    window->show();  // a shown window reports its resize at once
    window->resize(window->width() + 300, window->height() + 50);
    EXPECT_EQ(scene().size(), QSize(1005, 421));
    EXPECT_EQ(part(Part::imgEmber).y(), part(Part::pnlHely1).y() - 62);
    EXPECT_EQ(part(Part::pnlHely1).y(), 372);
    EXPECT_EQ(part(Part::imgEmber).x(), 336);  // Round(90.2 * 3 + 80 - 15): the line now spans 932 - 30 px
    EXPECT_DOUBLE_EQ(state().Figure().posY, part(Part::imgEmber).y());
    while (state().TotalJumps() == 0)
        window->tmrUgrasTimer();  // the jump goes on and ends
}

TEST_F(MainWindowTest, OperationSwitchDrawsOnlyWhenItChanges)
{
    const std::int32_t small = state().NumSmall(), large = state().NumLarge();
    window->rbPlusszoClick();  // already an addition
    EXPECT_EQ(state().NumSmall(), small);
    EXPECT_EQ(state().NumLarge(), large);
    exercise(true, 3, 8);
    jump();
    ui().rbKivon()->setChecked(true);
    EXPECT_FALSE(state().AddMode());
    EXPECT_FALSE(state().FacingRight());
    EXPECT_EQ(state().TotalJumps(), 1);  // counters untouched
    EXPECT_EQ(ui().spbUj()->text(), "Ugorj!");
}

TEST_F(MainWindowTest, LimitComesFromTheListTextAndUnusableTextKeepsIt)
{
    ui().cobMax()->setCurrentIndex(10);
    emit ui().cobMax()->activated(10);
    EXPECT_EQ(state().Limit(), 30000);
    EXPECT_EQ(scene().PartText(Part::lblVeg), "30000");
    EXPECT_GE(state().NumSmall(), 3000);
    EXPECT_LE(state().NumSmall(), 27000);
    EXPECT_GE(state().NumLarge(), 15000);

    QLineEdit* text = ui().cobMax()->lineEdit();
    for (const char* unusable : {"", "abc", "0", "-5", "40000"}) {
        text->setText(unusable);
        emit text->textEdited(unusable);
        EXPECT_EQ(state().Limit(), 30000) << unusable;
    }
    text->clear();
    for (const QString& typed : {QString("2"), QString("25")}) {
        text->setText(typed);
        emit text->textEdited(typed);
    }
    EXPECT_EQ(state().Limit(), 25);
    EXPECT_EQ(ui().cobMax()->currentIndex(), -1);  // a limit of one's own selects no entry
    EXPECT_EQ(ui().cobMax()->currentText(), "25");
}

TEST_F(MainWindowTest, FacingLeftShowsTheMirroredFramesAndLeavesTheDrawnOnesAlone)
{
    exercise(true, 3, 8);
    const QImage drawn = parts().Frames(true)[0].Bitmap().Image();
    EXPECT_EQ(parts().FigureFrame().Bitmap().Image(), drawn);
    window->SetFacing(false);
    for (const platform::TPicture& frame : parts().Frames(false)) {
        for (int x = 0; x < 36; ++x)
            EXPECT_EQ(GetBitmapPixel(frame.Bitmap(), x, 61), x >= 15 && x <= 21 ? 0u : 0xFFFFFFu) << x;
    }
    for (int y = 13; y <= 61; ++y)
        EXPECT_EQ(GetBitmapPixel(parts().Frames(false)[0].Bitmap(), 21, y), 0u) << y;
    EXPECT_EQ(parts().FigureFrame().Bitmap().Image(), parts().Frames(false)[0].Bitmap().Image());
    EXPECT_EQ(parts().Frames(true)[0].Bitmap().Image(), drawn);  // the frames as drawn are not touched
    window->SetFacing(true);
    EXPECT_EQ(parts().FigureFrame().Bitmap().Image(), drawn);
}

TEST_F(MainWindowTest, WavesScrollAboveTheFigureAndCloudsAreBlendedIntoTheSky)
{
    EXPECT_EQ(part(Part::WaveStrip).width(), QGuiApplication::primaryScreen()->geometry().width());
    EXPECT_EQ(part(Part::WaveStrip).height(), 7);
    for (int tick = 0; tick < 60; ++tick)
        window->tmrHullamTimer();
    EXPECT_EQ(part(Part::WaveStrip).x(), 60);
    window->tmrHullamTimer();
    EXPECT_EQ(part(Part::WaveStrip).x(), 0);

    for (std::size_t i = 0; i < parts().CloudPictures().size(); ++i) {
        EXPECT_EQ(scene().CloudRect(i).x(), window->width() * 10);  // parked until the first tick
        const TColor corner = GetBitmapPixel(parts().CloudPictures()[i].Bitmap(), 0, 0);
        EXPECT_GE(corner & 0xFF, 125u);
        EXPECT_EQ(corner >> 16 & 0xFF, 255u);
    }
    window->tmrFelhoTimer();
    EXPECT_FALSE(state().FirstCloudTick());
    for (std::size_t i = 0; i < parts().CloudPictures().size(); ++i)
        EXPECT_LT(scene().CloudRect(i).x(), scene().width());
}

TEST_F(MainWindowTest, ANewExerciseStopsTheJumpAndShowsTheStandingFrame)
{
    exercise(true, 3, 8);
    jump();
    window->tmrUgrasTimer();
    window->NewExercise();
    EXPECT_FALSE(ui().tmrUgras()->isActive());
    EXPECT_EQ(parts().FigureFrame().Bitmap().Image(), parts().Frames(true)[0].Bitmap().Image());
}

}  // namespace

// Editing the limit text back to an entry's is one edit, reported once: the
// field's losing the focus, Enter in it or "Ugorj!" draws no exercise, and the
// controls the flight locks stay locked until its first idle tick.
TEST_F(ActiveMainWindowTest, LimitEditedBackToAnEntryDrawsOnlyAtTheEdit)
{
    const auto editBackToTen = [this] {
        ui().cobMax()->setFocus();
        ui().cobMax()->lineEdit()->end(false);
        press(Qt::Key_Backspace);  // "10-i"
        press(Qt::Key_G, "g");     // "10-ig" again
        EXPECT_EQ(ui().cobMax()->currentText(), "10-ig");
        EXPECT_EQ(ui().cobMax()->currentIndex(), 0);
        exercise(true, 3, 8);  // the exercise the child sees
    };
    const auto sameExercise = [this](const char* after) {
        EXPECT_EQ(ui().lblSzamol()->text(), "3+5=") << after;
        EXPECT_EQ(state().Expected(), 8) << after;
    };

    editBackToTen();
    press(Qt::Key_Return, "\r");
    sameExercise("Enter in the field");
    editBackToTen();
    ui().edtEredm()->setFocus();
    sameExercise("the focus moved to the answer box");

    editBackToTen();
    window->spbUjClick();
    sameExercise("Ugorj!");
    int ticks = 0;
    while (!ui().spbUj()->isEnabled() && ticks++ < 2000) {
        for (QWidget* locked : {static_cast<QWidget*>(ui().edtEredm()), static_cast<QWidget*>(ui().udEredm()),
                                static_cast<QWidget*>(ui().cobMax()), static_cast<QWidget*>(ui().rbPlusszo())})
            ASSERT_FALSE(locked->isEnabled()) << "tick " << ticks;
        window->tmrUgrasTimer();
    }
    sameExercise("the jump");
    EXPECT_EQ(state().TotalJumps(), 1);
    EXPECT_EQ(scene().PartText(Part::lblValasz), "A helyes válasz: 8");
}

// A disabled answer box looks disabled as the platform draws it; the exercise
// beside it stays red.
TEST_F(MainWindowTest, DisabledAnswerBoxLooksDisabledAndTheExerciseStaysRed)
{
    const auto redPixels = [](QWidget* widget) {
        const QImage image = widget->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
        return count;
    };
    const auto field = [](QWidget* widget) { return widget->grab().toImage().pixelColor(widget->width() - 6, 6); };

    exercise(true, 3, 8);
    ui().udEredm()->Step(+1);
    EXPECT_GT(redPixels(ui().edtEredm()), 20);
    EXPECT_EQ(field(ui().edtEredm()), QColor(60, 60, 60));

    window->spbUjClick();
    EXPECT_EQ(redPixels(ui().edtEredm()), 0);
    EXPECT_NE(field(ui().edtEredm()), QColor(60, 60, 60));
    EXPECT_GT(redPixels(ui().lblSzamol()), 20);
}
