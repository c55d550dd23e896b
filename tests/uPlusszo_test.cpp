// The main window as a child meets it: exercises, the scene, the three ways of
// answering, the jump and the score.
#include "common/qt/PixelRoutines.h"
#include "tests/MainWindowFixture.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace {

int islandNumber(const QLabel* label) { return label->text().toInt(); }

TEST_F(MainWindowTest, FirstStartShowsAnAdditionUpToTen)
{
    EXPECT_EQ(window->cobMax->currentText(), "10-ig");
    EXPECT_EQ(window->pnlFo->lblVeg->text(), "10");
    EXPECT_EQ(state().Limit(), 10);
    EXPECT_TRUE(state().AddMode());
    EXPECT_GE(state().NumSmall(), 1);
    EXPECT_LE(state().NumSmall(), 9);
    EXPECT_GE(state().NumLarge(), std::max(state().NumSmall(), 5));
    EXPECT_LE(state().NumLarge(), 10);
    EXPECT_EQ(window->lblOssz->text(), "Összes ugrás: 0");
    EXPECT_EQ(window->lblHelyes->text(), "Helyes válasz: 0");
    EXPECT_EQ(window->lblHelytelen->text(), "Helytelen válasz: 0");
    EXPECT_EQ(window->spbUj->text(), "Ugorj!");
    EXPECT_EQ(window->pnlFo->size(), QSize(705, 371));
    EXPECT_TRUE(window->tmrHullam->isActive());
    EXPECT_TRUE(window->tmrFelho->isActive());
    EXPECT_FALSE(window->tmrUgras->isActive());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(MainWindowTest, ThreePlusFiveAndEightMinusFive)
{
    exercise(true, 3, 8);
    EXPECT_EQ(window->lblSzamol->text(), "3+5=");
    EXPECT_EQ(state().Expected(), 8);
    EXPECT_EQ(window->pnlFo->lblHely1->text(), "3");
    EXPECT_EQ(window->pnlFo->lblHely2->text(), "0");
    EXPECT_EQ(window->pnlFo->pnlHely1->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(window->pnlFo->pnlHely2->palette().color(QPalette::Window), QColor(0, 128, 0));
    // The answer box follows the exercise text at 2 px, the up-down against it.
    EXPECT_EQ(window->edtEredm->x(), window->lblSzamol->x() + window->lblSzamol->width() + 2);
    EXPECT_EQ(window->udEredm->x(), window->edtEredm->x() + 73);

    exercise(false, 3, 8);
    EXPECT_EQ(window->lblSzamol->text(), "8-5=");
    EXPECT_EQ(state().Expected(), 3);
    EXPECT_EQ(window->pnlFo->lblHely2->text(), "8");
    EXPECT_EQ(window->pnlFo->lblHely1->text(), "0");
    EXPECT_EQ(window->pnlFo->pnlHely2->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(window->pnlFo->pnlHely1->palette().color(QPalette::Window), QColor(0, 128, 0));
}

TEST_F(MainWindowTest, SceneIsPlacedWithTheDesignNumbers)
{
    exercise(true, 3, 8);
    EXPECT_EQ(window->pnlFo->pnlPart->y(), 322);
    EXPECT_EQ(window->pnlFo->pnlViz->y(), 336);
    EXPECT_EQ(window->pnlFo->pnlViz->width(), 632);
    EXPECT_EQ(window->pnlFo->imgEmber->size(), QSize(36, 62));
    EXPECT_EQ(window->pnlFo->imgEmber->y(), 260);
    EXPECT_EQ(window->pnlFo->WaveStrip->y(), 330);
    EXPECT_EQ(window->pnlFo->imgEmber->x(), 246);
    EXPECT_EQ(window->pnlFo->pnlHely1->x(), 253);
    EXPECT_EQ(window->pnlFo->pnlHely2->x(), 72);
}

// The labels of the number line and of the green island with the design
// font, whose digits are 9 px wide: "1" at Round(140.2 - 4.5) - 73, and "0"
// at Round(80 - 4.5 - 73), 2.5 rounding to 2.
TEST_F(MainWindowTest, SceneLabelsStandAtTheirWorkedPlaces)
{
    exercise(true, 3, 8);
    if (window->pnlFo->lbl1->width() != 9)
        GTEST_SKIP() << "a font whose digits are not 9 px wide is in use";
    EXPECT_EQ(window->pnlFo->lbl1->x(), 63);
    EXPECT_EQ(window->pnlFo->lblHely2->width(), 9);
    EXPECT_EQ(window->pnlFo->lblHely2->x(), 2);
}

TEST_F(MainWindowTest, StackingOrderPutsTheFigureBehindWaterWavesAndIslands)
{
    const QObjectList& order = window->pnlFo->children();  // back to front
    const auto at = [&](QObject* o) { return order.indexOf(o); };
    for (platform::TImage* cloud : window->pnlFo->Clouds)
        EXPECT_LT(at(cloud), at(window->pnlFo->imgEmber));
    EXPECT_LT(at(window->pnlFo->imgEmber), at(window->pnlFo->lblValasz));
    EXPECT_LT(at(window->pnlFo->lblValasz), at(window->pnlFo->WaveStrip));
    EXPECT_LT(at(window->pnlFo->WaveStrip), at(window->pnlFo->pnlPart));
    EXPECT_LT(at(window->pnlFo->pnlViz), at(window->pnlFo->pnlHely1));
    EXPECT_LT(at(window->pnlFo->pnlHely1), at(window->pnlFo->pnlHely2));  // the movable island in front
    exercise(false, 3, 8);
    EXPECT_LT(at(window->pnlFo->pnlHely2), at(window->pnlFo->pnlHely1));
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
        window->edtEredm->setText(t.text);
        window->edtEredmKeyUp();
        EXPECT_EQ(state().Answer(), t.position) << t.text;
        EXPECT_EQ(islandNumber(window->pnlFo->lblHely2), t.position) << t.text;
    }
    window->edtEredm->setText("25");
    window->edtEredmKeyUp();
    EXPECT_EQ(window->pnlFo->pnlHely2->x(), 1577);
    EXPECT_EQ(window->pnlFo->lblHely2->x(), 705 - window->pnlFo->lblHely2->width() - 73);
}

TEST_F(MainWindowTest, UpDownWritesTheBoxAndTheIslandFollowsAtTheRelease)
{
    exercise(true, 3, 8);
    window->udEredm->Step(+1);
    window->udEredm->Step(+1);
    EXPECT_EQ(window->edtEredm->text(), "2");
    EXPECT_EQ(islandNumber(window->pnlFo->lblHely2), 0);
    window->udEredmMouseUp();
    EXPECT_EQ(islandNumber(window->pnlFo->lblHely2), 2);
}

// The box is written only when the answer changes, in plain digits; the answer
// stays within 0 to 30000 whichever way it is given.
TEST_F(MainWindowTest, TheBoxIsWrittenOnlyWhenTheAnswerChanges)
{
    exercise(true, 3, 8);
    window->edtEredm->setText("-5");  // reads as 0, the answer it already is
    window->edtEredmKeyUp();
    EXPECT_EQ(window->edtEredm->text(), "-5");
    window->udEredm->Step(-1);
    EXPECT_EQ(state().Answer(), 0);
    EXPECT_EQ(window->edtEredm->text(), "-5");
    window->edtEredm->setText("40000");
    window->edtEredmKeyUp();
    EXPECT_EQ(window->edtEredm->text(), "30000");
    window->udEredm->Step(+1);
    EXPECT_EQ(state().Answer(), 30000);
    window->udEredm->Step(-1);
    EXPECT_EQ(window->edtEredm->text(), "29999");
}

TEST_F(MainWindowTest, DraggingTheGreenIslandStepsInWholeUnits)
{
    exercise(true, 3, 8);
    window->pnlHely2MouseDown(window->pnlFo->pnlHely2, Qt::LeftButton, 8);
    window->pnlHely2MouseMove(window->pnlFo->pnlHely2, 38);
    EXPECT_EQ(state().Answer(), 0);
    window->pnlHely2MouseMove(window->pnlFo->pnlHely2, 39);
    EXPECT_EQ(state().Answer(), 1);
    EXPECT_EQ(window->edtEredm->selectedText(), "1");
    EXPECT_EQ(window->pnlFo->pnlHely2->x(), 132);  // Round(140.2 - 8)
    // The island moved under the mouse: the same screen point is now near it.
    window->pnlHely2MouseMove(window->pnlFo->pnlHely2, 39 - 60);
    EXPECT_EQ(state().Answer(), 1);
    window->pnlHely2MouseMove(window->pnlFo->pnlHely2, 5000);
    EXPECT_EQ(state().Answer(), 10);
    EXPECT_EQ(window->edtEredm->text(), "10");
    const int figureLeft = window->pnlFo->imgEmber->x();
    window->pnlHely2MouseUp(window->pnlFo->pnlHely2, Qt::LeftButton);
    EXPECT_FALSE(state().Dragging());
    EXPECT_EQ(window->pnlFo->imgEmber->x(), figureLeft);
}

TEST_F(MainWindowTest, PressesThatStartNoDrag)
{
    exercise(true, 3, 8);
    window->pnlHely2MouseDown(window->pnlFo->pnlHely1, Qt::LeftButton, 8);  // the black island
    EXPECT_FALSE(state().Dragging());
    window->pnlHely2MouseDown(window->pnlFo->pnlHely2, Qt::RightButton, 8);
    EXPECT_FALSE(state().Dragging());
    jump();
    window->pnlHely2MouseDown(window->pnlFo->pnlHely2, Qt::LeftButton, 8);  // "Új számítás"
    EXPECT_FALSE(state().Dragging());
}

TEST_F(MainWindowTest, RightAnswerLandsOnTheIslandAndIsCounted)
{
    exercise(true, 3, 8);
    window->edtEredm->setText("8");
    window->edtEredmKeyUp();
    const int ticks = jump();
    EXPECT_EQ(ticks, 4 + 153);
    EXPECT_EQ(state().JumpState(), game::JumpState::LandingPause);
    EXPECT_EQ(window->pnlFo->imgEmber->x(), 547);
    EXPECT_EQ(window->pnlFo->imgEmber->y(), 260);
    EXPECT_EQ(window->spbUj->text(), "Új számítás");
    EXPECT_EQ(window->pnlFo->lblValasz->text(), "A válasz helyes!");
    EXPECT_EQ(window->pnlFo->lblValasz->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(window->pnlFo->lblValasz->y(), 322 - 150);
    EXPECT_EQ(window->pnlFo->lblValasz->x(), (705 - window->pnlFo->lblValasz->width()) / 2);
    EXPECT_EQ(window->tmrUgras->interval(), 400);
    EXPECT_FALSE(window->spbUj->isEnabled());  // until the first idle tick

    window->tmrUgrasTimer();  // the pause
    window->tmrUgrasTimer();  // the first gesture
    EXPECT_EQ(window->tmrUgras->interval(), 300);
    for (QWidget* on : {static_cast<QWidget*>(window->spbUj), static_cast<QWidget*>(window->cobMax),
                        static_cast<QWidget*>(window->rbKivon), static_cast<QWidget*>(window->rbPlusszo)})
        EXPECT_TRUE(on->isEnabled());
    EXPECT_FALSE(window->edtEredm->isEnabled());
    EXPECT_FALSE(window->udEredm->isEnabled());
    EXPECT_EQ(state().TotalJumps(), 1);  // judged exactly once
}

TEST_F(MainWindowTest, WrongAnswerSinksAtTheCorrectPlaceAndShowsTheAnswerInRed)
{
    exercise(true, 3, 8);
    const int ticks = jump();  // the answer stays 0
    EXPECT_EQ(ticks, 4 + 163);
    EXPECT_EQ(window->pnlFo->imgEmber->y(), 322);
    EXPECT_EQ(window->pnlFo->imgEmber->x(), 548);
    EXPECT_EQ(window->pnlFo->lblValasz->text(), "A helyes válasz: 8");
    EXPECT_EQ(window->pnlFo->lblValasz->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(state().WrongCount(), 1);
}

TEST_F(MainWindowTest, ScoreCountsJumpsAndResetsAtOnce)
{
    exercise(true, 3, 8);
    jump();
    window->spbUjClick();  // "Új számítás"
    EXPECT_EQ(window->spbUj->text(), "Ugorj!");
    EXPECT_TRUE(window->pnlFo->lblValasz->isHidden());
    EXPECT_FALSE(window->tmrUgras->isActive());
    exercise(true, 3, 8);
    window->edtEredm->setText("8");
    window->edtEredmKeyUp();
    jump();
    exercise(true, 3, 8);
    jump();
    EXPECT_EQ(window->lblOssz->text(), "Összes ugrás: 3");
    EXPECT_EQ(window->lblHelyes->text(), "Helyes válasz: 1");
    EXPECT_EQ(window->lblHelytelen->text(), "Helytelen válasz: 2");
    window->spbNullazClick();
    EXPECT_EQ(window->lblOssz->text(), "Összes ugrás: 0");
    EXPECT_EQ(state().TotalJumps() + state().CorrectCount() + state().WrongCount(), 0);
}

TEST_F(MainWindowTest, DuringTheJumpTheAnswerCannotChangeAndADragStillCounts)
{
    exercise(true, 3, 8);
    window->spbUjClick();
    for (QWidget* off : {static_cast<QWidget*>(window->spbUj), static_cast<QWidget*>(window->udEredm),
                         static_cast<QWidget*>(window->edtEredm), static_cast<QWidget*>(window->cobMax),
                         static_cast<QWidget*>(window->rbKivon), static_cast<QWidget*>(window->rbPlusszo)})
        EXPECT_FALSE(off->isEnabled());
    for (int i = 0; i < 20; ++i)
        window->tmrUgrasTimer();
    // Dragged to 8 in the air: the figure lands.
    window->pnlHely2MouseDown(window->pnlFo->pnlHely2, Qt::LeftButton, 0);
    window->pnlHely2MouseMove(window->pnlFo->pnlHely2, 8 * 61);
    window->pnlHely2MouseUp(window->pnlFo->pnlHely2, Qt::LeftButton);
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
    EXPECT_LT(window->pnlFo->imgEmber->y(), 200);
    window->show();  // a shown window reports its resize at once
    window->resize(window->width() + 300, window->height() + 50);
    EXPECT_EQ(window->pnlFo->size(), QSize(1005, 421));
    EXPECT_EQ(window->pnlFo->imgEmber->y(), window->pnlFo->pnlHely1->y() - 62);
    EXPECT_EQ(window->pnlFo->pnlHely1->y(), 372);
    EXPECT_EQ(window->pnlFo->imgEmber->x(), 336);  // Round(90.2 * 3 + 80 - 15): the line now spans 932 - 30 px
    EXPECT_DOUBLE_EQ(state().Figure().posY, window->pnlFo->imgEmber->y());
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
    window->rbKivon->setChecked(true);
    EXPECT_FALSE(state().AddMode());
    EXPECT_FALSE(state().FacingRight());
    EXPECT_EQ(state().TotalJumps(), 1);  // counters untouched
    EXPECT_EQ(window->spbUj->text(), "Ugorj!");
}

TEST_F(MainWindowTest, LimitComesFromTheListTextAndUnusableTextKeepsIt)
{
    window->cobMax->setCurrentIndex(10);
    window->cobMaxChange();
    EXPECT_EQ(state().Limit(), 30000);
    EXPECT_EQ(window->pnlFo->lblVeg->text(), "30000");
    EXPECT_GE(state().NumSmall(), 3000);
    EXPECT_LE(state().NumSmall(), 27000);
    EXPECT_GE(state().NumLarge(), 15000);

    QLineEdit* text = window->cobMax->lineEdit();
    for (const char* unusable : {"", "abc", "0", "-5", "40000"}) {
        text->setText(unusable);
        window->cobMaxChange();
        EXPECT_EQ(state().Limit(), 30000) << unusable;
    }
    text->clear();
    for (const QString& typed : {QString("2"), QString("25")}) {
        text->setText(typed);
        emit text->textEdited(typed);
    }
    EXPECT_EQ(state().Limit(), 25);
    EXPECT_EQ(window->cobMax->currentIndex(), -1);  // a limit of one's own selects no entry
    EXPECT_EQ(window->cobMax->currentText(), "25");
}

TEST_F(MainWindowTest, FacingMirrorsTheFramesAndTheFigureKeepsItsCopy)
{
    exercise(true, 3, 8);
    const platform::TBitmap shown = window->pnlFo->imgEmber->Picture().Bitmap();
    window->SetFacing(false);
    for (platform::TImage* frame : window->pnlFo->imgFrames) {
        for (int x = 0; x < 36; ++x)
            EXPECT_EQ(GetPixelColor(*frame, x, 61), x >= 15 && x <= 21 ? 0u : 0xFFFFFFu) << x;
    }
    for (int y = 13; y <= 61; ++y)
        EXPECT_EQ(GetPixelColor(*window->pnlFo->img1, 21, y), 0u) << y;
    EXPECT_EQ(window->pnlFo->imgEmber->Picture().Bitmap().Image(), shown.Image());  // not touched
    window->SetFacing(true);
    EXPECT_EQ(window->pnlFo->img1->Picture().Bitmap().Image(), shown.Image());
}

TEST_F(MainWindowTest, WavesScrollAboveTheFigureAndCloudsAreBlendedIntoTheSky)
{
    EXPECT_EQ(window->pnlFo->WaveStrip->width(), QGuiApplication::primaryScreen()->geometry().width());
    EXPECT_EQ(window->pnlFo->WaveStrip->height(), 7);
    for (int tick = 0; tick < 60; ++tick)
        window->tmrHullamTimer();
    EXPECT_EQ(window->pnlFo->WaveStrip->x(), 60);
    window->tmrHullamTimer();
    EXPECT_EQ(window->pnlFo->WaveStrip->x(), 0);

    for (platform::TImage* cloud : window->pnlFo->Clouds) {
        EXPECT_EQ(cloud->x(), window->width() * 10);  // parked until the first tick
        const TColor corner = GetPixelColor(*cloud, 0, 0);
        EXPECT_GE(corner & 0xFF, 125u);
        EXPECT_EQ(corner >> 16 & 0xFF, 255u);
    }
    window->tmrFelhoTimer();
    EXPECT_FALSE(state().FirstCloudTick());
    for (platform::TImage* cloud : window->pnlFo->Clouds)
        EXPECT_LT(cloud->x(), window->pnlFo->width());
}

TEST_F(MainWindowTest, ANewExerciseStopsTheJumpAndShowsTheStandingFrame)
{
    exercise(true, 3, 8);
    jump();
    window->tmrUgrasTimer();
    window->NewExercise();
    EXPECT_FALSE(window->tmrUgras->isActive());
    EXPECT_EQ(window->pnlFo->imgEmber->Picture().Bitmap().Image(), window->pnlFo->img1->Picture().Bitmap().Image());
}

}  // namespace

// Editing the limit text back to an entry's is one edit, reported once: the
// field's losing the focus, Enter in it or "Ugorj!" draws no exercise, and the
// controls the flight locks stay locked until its first idle tick.
TEST_F(ActiveMainWindowTest, LimitEditedBackToAnEntryDrawsOnlyAtTheEdit)
{
    const auto editBackToTen = [this] {
        window->cobMax->setFocus();
        window->cobMax->lineEdit()->end(false);
        press(Qt::Key_Backspace);  // "10-i"
        press(Qt::Key_G, "g");     // "10-ig" again
        EXPECT_EQ(window->cobMax->currentText(), "10-ig");
        EXPECT_EQ(window->cobMax->currentIndex(), 0);
        exercise(true, 3, 8);  // the exercise the child sees
    };
    const auto sameExercise = [this](const char* after) {
        EXPECT_EQ(window->lblSzamol->text(), "3+5=") << after;
        EXPECT_EQ(state().Expected(), 8) << after;
    };

    editBackToTen();
    press(Qt::Key_Return, "\r");
    sameExercise("Enter in the field");
    editBackToTen();
    window->edtEredm->setFocus();
    sameExercise("the focus moved to the answer box");

    editBackToTen();
    window->spbUjClick();
    sameExercise("Ugorj!");
    int ticks = 0;
    while (!window->spbUj->isEnabled() && ticks++ < 2000) {
        for (QWidget* locked : {static_cast<QWidget*>(window->edtEredm), static_cast<QWidget*>(window->udEredm),
                                static_cast<QWidget*>(window->cobMax), static_cast<QWidget*>(window->rbPlusszo)})
            ASSERT_FALSE(locked->isEnabled()) << "tick " << ticks;
        window->tmrUgrasTimer();
    }
    sameExercise("the jump");
    EXPECT_EQ(state().TotalJumps(), 1);
    EXPECT_EQ(window->pnlFo->lblValasz->text(), "A helyes válasz: 8");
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
    window->udEredm->Step(+1);
    EXPECT_GT(redPixels(window->edtEredm), 20);
    EXPECT_EQ(field(window->edtEredm), QColor(60, 60, 60));

    window->spbUjClick();
    EXPECT_EQ(redPixels(window->edtEredm), 0);
    EXPECT_NE(field(window->edtEredm), QColor(60, 60, 60));
    EXPECT_GT(redPixels(window->lblSzamol), 20);
}
