// The scene's fixed pieces and the sizes the window reports: everything the
// layout needs besides the exercise. Positions are relative to the scene (the
// sky panel), as the scene widget places its children.
#pragma once

#include "game/core/Clouds.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

constexpr int DesignSceneWidth = 705;   // px, the scene at the window's design size
constexpr int DesignSceneHeight = 371;
constexpr int ShoreWidth = 73;          // px, the shore panel on the left (pnlPart)
constexpr int ShoreHeight = 49;         // its top is also the islands' top
constexpr int WaterHeight = 35;         // px, the water strip with the number line (pnlViz)
constexpr int IslandWidth = 16;         // px, both islands
constexpr int IslandHeight = 17;

// What the pictures and the fonts contribute, set once when the window is made.
struct ScenePieces {
    int figureHeight = 62;  // the figure's frames
    int waveHeight = 7;     // the wave strip
    CloudPictures clouds = CloudPictureSizes;
    // A number label's width: its margin plus each digit's advance, in the
    // number font (the design font: 9 px a digit, no margin).
    int numberMargin = 0;
    std::array<int, 10> digitAdvance{9, 9, 9, 9, 9, 9, 9, 9, 9, 9};

    // The width in pixels of a number label showing n (0 or more).
    int NumberWidth(std::int32_t n) const
    {
        int width = numberMargin;
        do {
            width += digitAdvance[static_cast<std::size_t>(n % 10)];
            n /= 10;
        } while (n > 0);
        return width;
    }
};

// The scene's size, set whenever the window's is.
struct SceneSize {
    int width = DesignSceneWidth;
    int height = DesignSceneHeight;

    int ShoreTop() const { return height - ShoreHeight; }
    int WaterTop() const { return height - WaterHeight; }
    int IslandTop() const { return ShoreTop(); }
    int WaterWidth() const { return width - ShoreWidth; }

    bool operator==(const SceneSize&) const = default;
};

}  // namespace game
