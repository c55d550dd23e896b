// Six clouds drifting right across the sky and coming back from the left at a
// new size and height, never touching another cloud.
#pragma once

#include <array>

namespace game {

struct CloudRect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct PictureSize {
    int width = 0, height = 0;
};

constexpr int CloudCount = 6;
using CloudSet = std::array<CloudRect, CloudCount>;
using CloudPictures = std::array<PictureSize, CloudCount>;

// The cloud photographs' own sizes, imgFelho1 .. imgFelho6.
constexpr CloudPictures CloudPictureSizes{{{215, 104}, {620, 194}, {161, 77}, {295, 189}, {114, 64}, {365, 266}}};

struct SkySize {
    int windowOuterWidth = 0;  // the main window's width, frame included
    int sceneWidth = 0;        // pnlFo.Width
    int sceneHeight = 0;       // pnlFo.Height
};

// True when (x, y, w, h) overlaps or touches the rectangle r.
bool CloudsTouch(int x, int y, int w, int h, const CloudRect& r);

// A new place for cloud `index` left of the sky, clear of the other five where
// they stand now. Draws r1, r2, x, y per attempt from the program's generator.
// attempts, when given, receives the number of attempts it took.
CloudRect RespawnCloud(const CloudSet& clouds, int index, const PictureSize& picture, int sceneHeight,
                       int* attempts = nullptr);

// One tick of the cloud timer: every cloud moves one pixel right, or respawns
// once it has reached the window's outer width. After the first tick all clouds
// are shifted right by the scene's width.
void CloudTick(CloudSet& clouds, const CloudPictures& pictures, const SkySize& sky, bool& firstTick);

}  // namespace game
