/*
 * Moves the clouds and finds new places for those that leave. CloudTick steps through them in
 * index order and hands one that has reached the window's width to RespawnCloud, which redraws
 * size and place until CloudsTouch finds no contact with the others.
 */
#include "game/core/Clouds.h"

#include "game/core/RandomRange.h"

#include <algorithm>

namespace game {

bool CloudsTouch(int x, int y, int w, int h, const CloudRect& r)
{
    // Edges count as contact: in overlapping rows, x = 10 with w = 5 touches a cloud whose left is
    // 15.
    return x <= r.left + r.width && r.left <= x + w && y <= r.top + r.height && r.top <= y + h;
}

CloudRect RespawnCloud(const CloudSet& clouds, int index, const PictureSize& picture, int sceneHeight, int* attempts)
{
    int attempt = 0;
    for (;;) {
        ++attempt;
        // Height and width get separate divisors, so the proportions vary; r1 = 20 halves the
        // height.
        const int r1 = RandomBetween(10, 40);
        const int h = std::min(picture.height * 10 / r1, sceneHeight / 2);
        const int r2 = RandomBetween(10, 25);
        const int w = picture.width * 10 / r2;
        // After 14 misses the range reaches further left with every attempt.
        const int x = attempt < 15 ? RandomBetween(-2 * w, -w) : RandomBetween(-((attempt * w) / 4), -w);
        const int bottom = sceneHeight * 2 / 3;
        // A scene lower than 5 px leaves no room below; the top then stays at -20.
        const int y = RandomBetween(-20, std::max(-20, bottom - h));

        bool free = true;
        for (int other = 0; other < CloudCount && free; ++other)
            if (other != index && CloudsTouch(x, y, w, h, clouds[static_cast<std::size_t>(other)]))
                free = false;
        if (free) {
            if (attempts != nullptr)
                *attempts = attempt;
            return CloudRect{x, y, w, h};
        }
    }
}

void CloudTick(CloudSet& clouds, const CloudPictures& pictures, const SkySize& sky, bool& firstTick)
{
    for (int i = 0; i < CloudCount; ++i) {
        CloudRect& cloud = clouds[static_cast<std::size_t>(i)];
        if (cloud.left < sky.windowOuterWidth)
            ++cloud.left;
        else
            cloud = RespawnCloud(clouds, i, pictures[static_cast<std::size_t>(i)], sky.sceneHeight);
    }
    // This follows the moves above: in a scene 800 wide, a cloud at -100 goes to -99, then 701.
    if (firstTick)
        for (CloudRect& cloud : clouds)
            cloud.left += sky.sceneWidth;
    firstTick = false;
}

}  // namespace game
