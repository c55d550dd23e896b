// Scene arithmetic with the design sizes: scene 705 wide, shore 73, islands 16,
// labels 9 px per digit, limit 10 (one unit 60.2 px, X(0) = 80, X(10) = 682).
#include "game/core/GameConstants.h"
#include "game/core/NumberLine.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

SceneInput designScene(bool addMode, std::int32_t small, std::int32_t large, std::int32_t movable)
{
    SceneInput in;
    in.sceneWidth = 705;
    in.shoreWidth = 73;
    in.limit = 10;
    in.islandTop = 322;
    in.figureHeight = 62;
    in.waterTop = 336;
    in.waveHeight = 7;
    in.lbl1Width = 9;
    in.lblVegWidth = 18;
    in.addMode = addMode;
    in.numSmall = small;
    in.numLarge = large;
    in.movableNumber = movable;
    in.spriteOffset = addMode ? 15 : 19;
    const std::int32_t fixed = addMode ? small : large;
    const int fixedWidth = 9 * static_cast<int>(std::to_string(fixed).size());
    const int movableWidth = 9 * static_cast<int>(std::to_string(movable).size());
    in.lblHely1Width = addMode ? fixedWidth : movableWidth;
    in.lblHely2Width = addMode ? movableWidth : fixedWidth;
    return in;
}

TEST(NumberLine, MapsNumbersOntoTheWater)
{
    const NumberLine line{632, 73, 10};
    EXPECT_DOUBLE_EQ(line.X(0), 80);
    EXPECT_DOUBLE_EQ(line.X(1), 140.2);
    EXPECT_DOUBLE_EQ(line.X(10), 682);  // the scene's width minus 23
    EXPECT_NEAR(line.Unit(), 60.2, 1e-9);
}

TEST(NumberLine, DesignSceneEndLabelsFigureAndWaves)
{
    const SceneLayout out = LayoutSceneFor(designScene(true, 3, 8, 0));
    EXPECT_EQ(out.waterWidth, 632);
    EXPECT_EQ(out.lbl1Left, 63);
    EXPECT_EQ(out.lblVegLeft, 600);
    EXPECT_EQ(out.figureTop, 260);
    EXPECT_EQ(out.waveTop, 330);
}

TEST(NumberLine, AdditionAndSubtractionPlaceIslandsLabelsAndFigure)
{
    struct Case {
        bool addMode;
        std::int32_t small, large, movable;
        int figure, island1, label1, island2, label2;
    };
    const Case cases[] = {
        {true, 3, 8, 0, 246, 253, 183, 72, 2},      // 75.5 - 73 = 2.5 rounds to 2
        {true, 3, 8, 8, 246, 253, 183, 554, 484},
        {false, 3, 8, 0, 543, 72, 2, 554, 484},
    };
    for (const Case& c : cases) {
        const SceneLayout out = LayoutSceneFor(designScene(c.addMode, c.small, c.large, c.movable));
        EXPECT_EQ(out.figureLeft, c.figure);
        EXPECT_EQ(out.island1Left, c.island1);
        EXPECT_EQ(out.label1Left, c.label1);
        EXPECT_EQ(out.island2Left, c.island2);
        EXPECT_EQ(out.label2Left, c.label2);
    }
}

TEST(NumberLine, LargestLimitEndLabelIsClampedAndRoundedAfterTheShift)
{
    SceneInput in = designScene(true, 3000, 20000, 0);
    in.limit = 30000;
    in.lblVegWidth = 45;
    const SceneLayout out = LayoutSceneFor(in);
    EXPECT_EQ(out.lblVegLeft, 586);  // 659.5 - 73 = 586.5 rounds to 586
    EXPECT_EQ(out.lbl1Left, 3);
}

TEST(NumberLine, AnswerBeyondTheLimitStandsOutsideWithItsLabelAtTheEdge)
{
    const SceneLayout out = LayoutSceneFor(designScene(true, 3, 8, 25));
    EXPECT_EQ(out.island2Left, 1577);
    EXPECT_EQ(out.label2Left, 705 - 18 - 73);

    SceneInput hundred = designScene(true, 30, 80, 102);
    hundred.limit = 100;
    EXPECT_EQ(LayoutSceneFor(hundred).island2Left, 686);
}

TEST(NumberLine, WiderSceneStretchesTheLineAndKeepsTheLimitAt23FromTheEdge)
{
    SceneInput in = designScene(true, 3, 8, 8);
    in.sceneWidth = 1005;
    const SceneLayout out = LayoutSceneFor(in);
    const NumberLine line{out.waterWidth, 73, 10};
    EXPECT_DOUBLE_EQ(line.X(10), 1005 - 23);
    EXPECT_EQ(out.island2Left, Round(line.X(8) - 8));
}

TEST(NumberLine, DragStepsPastHalfAUnitAndClampsByDirection)
{
    const double unit = 60.2;
    EXPECT_EQ(DraggedNumber(unit, 38, 8, 0, 10), 0);   // 30 px: 0.498 units
    EXPECT_EQ(DraggedNumber(unit, 39, 8, 0, 10), 1);   // 31 px: 0.515 units
    EXPECT_EQ(DraggedNumber(unit, 39 - 60, 8, 1, 10), 1);  // the next move, measured from the moved island
    EXPECT_EQ(DraggedNumber(unit, 5000, 8, 3, 10), 10);
    EXPECT_EQ(DraggedNumber(unit, -5000, 8, 3, 10), 0);
    // Beyond the limit: a step left is not held at the limit, a step right is.
    EXPECT_EQ(DraggedNumber(6.02, 0, 6, 102, 100), 101);
    EXPECT_EQ(DraggedNumber(6.02, 12, 6, 102, 100), 100);
}

TEST(NumberLine, DraggedLabelRoundsBeforeTheShiftInAnAdditionAndAfterInASubtraction)
{
    const NumberLine line{632, 73, 10};
    // X(0) - 9/2 = 75.5: the addition rounds 75.5 to 76 then shifts (3);
    // the subtraction shifts first (2.5) then rounds to 2.
    EXPECT_EQ(DraggedIslandPlacement(line, 705, true, 0, 16, 9).labelLeft, 3);
    EXPECT_EQ(DraggedIslandPlacement(line, 705, false, 0, 16, 9).labelLeft, 2);
    EXPECT_EQ(DraggedIslandPlacement(line, 705, true, 8, 16, 9).islandLeft, 554);
}

}  // namespace

// An end label is shown only where no island's label covers part of it: at
// 100-ig the island's "0" would leave the "1" peeking out as "01", and "99"
// in front of "100" would read "990". Labels of 9 px a digit, the movable
// island at its number, the fixed one at the start; from 10-ig to 50-ig the
// "1" stays clear of the "0".
TEST(NumberLine, EndLabelsShowOnlyWhereNoIslandLabelCoversThem)
{
    struct Case {
        std::int32_t limit, start, movable;
        bool oneShown, limitShown;
    };
    const Case cases[] = {
        {10, 5, 0, true, true},       {20, 10, 0, true, true},      {50, 25, 0, true, true},
        {100, 50, 0, false, true},    {100, 99, 0, false, false},   {100, 50, 98, true, false},
        {100, 2, 50, false, true},    {100, 9, 50, true, true},     {200, 100, 0, false, true},
        {1000, 500, 0, false, true},  {10000, 9999, 0, false, false}, {30000, 15000, 0, false, true},
        {30000, 15000, 29990, true, false},
    };
    for (const Case& c : cases) {
        SceneInput in = designScene(true, c.start, c.start, c.movable);
        in.limit = c.limit;
        in.lblVegWidth = 9 * static_cast<int>(std::to_string(c.limit).size());
        const SceneLayout out = LayoutSceneFor(in);
        const LabelSpan island1{out.label1Left, in.lblHely1Width};
        const LabelSpan island2{out.label2Left, in.lblHely2Width};
        EXPECT_EQ(EndLabelClear({out.lbl1Left, in.lbl1Width}, island1, island2), c.oneShown)
            << c.limit << " " << c.start << " " << c.movable;
        EXPECT_EQ(EndLabelClear({out.lblVegLeft, in.lblVegWidth}, island1, island2), c.limitShown)
            << c.limit << " " << c.start << " " << c.movable;
    }
}
