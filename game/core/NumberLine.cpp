/*
 * Maps numbers to scene pixels and derives from that where islands, labels, figure and waves go.
 * LayoutSceneFor places a whole exercise; during a drag, DraggedNumber turns mouse travel into a
 * number and DraggedIslandPlacement turns that into positions. Island and figure positions count
 * from the scene's left edge, label positions from the shore's right edge, hence the shore width
 * taken off labels alone.
 */
#include "game/core/NumberLine.h"

#include "game/core/GameConstants.h"

#include <algorithm>

namespace game {

double NumberLine::X(std::int32_t n) const
{
    // The limit must not be 0. With 632 px of water, a 73 px shore and limit 10, a number is 60.2
    // px wide, 0 stands at 80 and 10 at 682.
    return static_cast<double>(waterWidth - NumberLineRightMargin) / limit * n + (shoreWidth + ZeroOffsetFromShore);
}

SceneLayout LayoutSceneFor(const SceneInput& in)
{
    SceneLayout out;
    out.waterWidth = in.sceneWidth - in.shoreWidth;
    const NumberLine line{out.waterWidth, in.shoreWidth, in.limit};
    const int shore = in.shoreWidth;

    out.lbl1Left = Round(line.X(1) - in.lbl1Width / 2.0) - shore;
    const double w = in.lblVegWidth;
    // Centred on the limit until its right edge would leave the scene; with the limit 23 px from
    // that edge, this holds back labels wider than 46 px.
    out.lblVegLeft = Round(std::min(line.X(in.limit) - w / 2, in.sceneWidth - w) - shore);
    out.figureTop = in.islandTop - in.figureHeight;

    const double m = line.X(in.movableNumber);
    // In an addition the figure starts on island 1 and island 2 is movable; in a subtraction it
    // starts on island 2 and island 1 is movable.
    if (in.addMode) {
        const double start = line.X(in.numSmall);
        out.figureLeft = Round(start - in.spriteOffset);
        out.island1Left = Round(start - in.islandWidth / 2.0);
        out.label1Left = Round(start - in.lblHely1Width / 2.0) - shore;
        out.island2Left = Round(m - in.islandWidth / 2.0);
        const double w2 = in.lblHely2Width;
        out.label2Left = Round(std::min(m - w2 / 2, in.sceneWidth - w2) - shore);
    } else {
        const double start = line.X(in.numLarge);
        out.figureLeft = Round(start - in.spriteOffset);
        out.island1Left = Round(m - in.islandWidth / 2.0);
        out.label1Left = Round(std::max(m - in.lblHely1Width / 2.0 - shore, 0.0));
        out.island2Left = Round(start - in.islandWidth / 2.0);
        out.label2Left = Round(start - in.lblHely2Width / 2.0) - shore;
    }
    out.waveTop = in.waterTop - in.waveHeight + 1;
    // Has to come last, since it compares the label positions set above.
    MarkEndLabels(out, in.lbl1Width, in.lblVegWidth, in.lblHely1Width, in.lblHely2Width);
    return out;
}

bool EndLabelClear(LabelSpan end, LabelSpan island1, LabelSpan island2)
{
    const auto apart = [end](LabelSpan island) {
        // Touching edges count as apart: beside an island label at 0, 9 px wide, an end label at 9
        // is clear and one at 8 is not.
        return island.left + island.width <= end.left || end.left + end.width <= island.left;
    };
    return apart(island1) && apart(island2);
}

void MarkEndLabels(SceneLayout& layout, int lbl1Width, int lblVegWidth, int lblHely1Width, int lblHely2Width)
{
    const LabelSpan island1{layout.label1Left, lblHely1Width};
    const LabelSpan island2{layout.label2Left, lblHely2Width};
    layout.lbl1Shown = EndLabelClear({layout.lbl1Left, lbl1Width}, island1, island2);
    layout.lblVegShown = EndLabelClear({layout.lblVegLeft, lblVegWidth}, island1, island2);
}

std::int32_t DraggedNumber(double unit, int x, int dragStartX, std::int32_t current, std::int32_t limit)
{
    // With a unit of 60.2 px, 30 px of travel gives no step and 31 px gives one.
    const int steps = Round((x - dragStartX) / unit);
    std::int32_t number = current + steps;
    // Each bound applies only in the direction of travel; without a step the current number comes
    // back as it was.
    if (steps > 0 && number > limit)
        number = limit;
    if (steps < 0 && number < 0)
        number = 0;
    return number;
}

IslandPlacement DraggedIslandPlacement(const NumberLine& line, int sceneWidth, bool addMode, std::int32_t number,
                                       int islandWidth, int labelWidth)
{
    const double x = line.X(number);
    const double w = labelWidth;
    IslandPlacement out;
    // The bounds on the label match those of the movable island in LayoutSceneFor; change both
    // together.
    out.islandLeft = Round(x - islandWidth / 2.0);
    if (addMode)
        out.labelLeft = Round(std::min(x - w / 2, sceneWidth - w)) - line.shoreWidth;
    else
        out.labelLeft = Round(std::max(x - w / 2 - line.shoreWidth, 0.0));
    return out;
}

}  // namespace game
