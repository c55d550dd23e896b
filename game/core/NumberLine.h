// Where numbers stand on the scene, and where every piece of the scene goes.
#pragma once

#include <cstdint>

namespace game {

// The number line over the water: number 0 stands 7 px right of the shore, the
// number Limit 23 px left of the scene's right edge.
struct NumberLine {
    int waterWidth = 0;  // pnlViz.Width
    int shoreWidth = 0;  // pnlPart.Width
    std::int32_t limit = 1;

    // The scene x of the centre of an island standing at n.
    double X(std::int32_t n) const;
    // The width of one number on the line.
    double Unit() const { return X(8) - X(7); }
};

struct SceneInput {
    int sceneWidth = 0;   // px, the whole scene
    int shoreWidth = 0;   // px, the shore left of the water
    std::int32_t limit = 1;
    int islandTop = 0;    // both islands' top edge
    int islandWidth = 16; // px, either island
    int figureHeight = 0; // px, the figure's frames
    int waterTop = 0;     // the water strip's top edge
    int waveHeight = 0;   // px, the wave strip
    // The number labels' widths: the line's "1" and its end (the limit), and
    // the numbers of island 1 and island 2.
    int lbl1Width = 0, lblVegWidth = 0, lblHely1Width = 0, lblHely2Width = 0;
    bool addMode = true;
    std::int32_t numSmall = 0, numLarge = 0;
    std::int32_t movableNumber = 0;  // the number in the movable island's label
    int spriteOffset = 0;
};

// Positions; labels of the number line are in the water strip's coordinates.
struct SceneLayout {
    int waterWidth = 0;
    int lbl1Left = 0, lblVegLeft = 0;
    int figureLeft = 0, figureTop = 0;
    int island1Left = 0, label1Left = 0;
    int island2Left = 0, label2Left = 0;
    int waveTop = 0;
    // The end labels ("1" and the limit), shown only where no island's label
    // covers part of them (see EndLabelClear).
    bool lbl1Shown = true, lblVegShown = true;

    bool operator==(const SceneLayout&) const = default;
};

// Every position of the scene for the current exercise. Each label keeps its own
// order of rounding and of the shift into the water strip's coordinates.
SceneLayout LayoutSceneFor(const SceneInput& in);

// Where a label stands across the water strip: its left edge and width.
struct LabelSpan {
    int left = 0;
    int width = 0;
};

// Whether an end label of the number line ("1", the limit) is clear of both
// islands' labels, which stand in front of it. Where one covers part of it,
// the end label is not shown at all: what would peek out beside the island's
// number reads as one of its digits ("01" for 0 and 1, "990" for 99 in front
// of 100).
bool EndLabelClear(LabelSpan end, LabelSpan island1, LabelSpan island2);

// Sets whether each end label is shown, from where the labels now stand.
void MarkEndLabels(SceneLayout& layout, int lbl1Width, int lblVegWidth, int lblHely1Width, int lblHely2Width);

// The movable island's number after the mouse moved to x (both measured within
// the island) from the grab point: it steps once the mouse is more than half a
// unit away, and is held at Limit going right and at 0 going left.
std::int32_t DraggedNumber(double unit, int x, int dragStartX, std::int32_t current, std::int32_t limit);

// Where a dragged island and its label go (label in water-strip coordinates).
struct IslandPlacement {
    int islandLeft = 0;
    int labelLeft = 0;
};
IslandPlacement DraggedIslandPlacement(const NumberLine& line, int sceneWidth, bool addMode, std::int32_t number,
                                       int islandWidth, int labelWidth);

}  // namespace game
