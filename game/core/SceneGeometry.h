// The scene's fixed pieces and the sizes the window reports: everything the
// layout needs besides the exercise. Positions are relative to the scene (the
// sky panel), as the scene widget places its children.
#pragma once

#include "game/core/Clouds.h"

#include <cstdint>
#include <functional>

namespace game {

constexpr int DesignSceneWidth = 705;   // px, the scene at the window's design size
constexpr int DesignSceneHeight = 371;
constexpr int ShoreWidth = 73;          // px, the shore panel on the left (pnlPart)
constexpr int ShoreHeight = 49;         // its top is also the islands' top
constexpr int WaterHeight = 35;         // px, the water strip with the number line (pnlViz)
constexpr int IslandWidth = 16;         // px, both islands
constexpr int IslandHeight = 17;

// The width in pixels of a number label showing n (the font decides it).
using NumberWidth = std::function<int(std::int32_t n)>;

// What the pictures and the fonts contribute, set once when the window is made.
struct ScenePieces {
    int figureHeight = 62;  // the figure's frames
    int waveHeight = 7;     // the wave strip
    CloudPictures clouds = CloudPictureSizes;
    NumberWidth numberWidth = [](std::int32_t n) {  // the design font: 9 px a digit
        int digits = 1;
        for (; n >= 10; n /= 10)
            ++digits;
        return 9 * digits;
    };
};

// The scene's size, set whenever the window's is.
struct SceneSize {
    int width = DesignSceneWidth;
    int height = DesignSceneHeight;

    int ShoreTop() const { return height - ShoreHeight; }
    int WaterTop() const { return height - WaterHeight; }
    int IslandTop() const { return ShoreTop(); }
    int WaterWidth() const { return width - ShoreWidth; }
};

}  // namespace game
