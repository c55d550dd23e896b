// Drifting clouds and their respawn on a seeded generator, and the wave cycle.
#include "game/core/RandomRange.h"
#include "game/core/Clouds.h"
#include "game/core/Waves.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

// Steps the clouds and the wave strip directly and checks the resulting rectangles and offsets.
// Placement draws on the shared ProgramRandom(), so each test that respawns clouds seeds it first
// to be repeatable. CloudTick changes both the cloud set and the first flag in place.
constexpr SkySize DesignSky{713, 705, 371};

// Every cloud lies at ten times the outer width, 7130 for 713, well past the point where a tick
// respawns it. They overlap there, so a set found apart was really placed anew.
CloudSet parked(int outerWidth)
{
    CloudSet clouds;
    for (std::size_t i = 0; i < clouds.size(); ++i)
        clouds[i] = {outerWidth * 10, 0, CloudPictureSizes[i].width, CloudPictureSizes[i].height};
    return clouds;
}

void expectNoneTouch(const CloudSet& clouds)
{
    for (int a = 0; a < CloudCount; ++a)
        for (int b = a + 1; b < CloudCount; ++b) {
            const CloudRect& r = clouds[static_cast<std::size_t>(a)];
            EXPECT_FALSE(CloudsTouch(r.left, r.top, r.width, r.height, clouds[static_cast<std::size_t>(b)]))
                << a << " touches " << b;
        }
}

TEST(Clouds, TouchingEdgesCountAsOverlap)
{
    const CloudRect r{0, 0, 10, 10};
    EXPECT_TRUE(CloudsTouch(10, 0, 5, 5, r));
    EXPECT_TRUE(CloudsTouch(-5, 10, 5, 5, r));
    EXPECT_FALSE(CloudsTouch(11, 0, 5, 5, r));
    EXPECT_FALSE(CloudsTouch(0, -6, 5, 5, r));
}

TEST(Clouds, FirstTickPlacesAllCloudsApartAndShiftsThemIntoTheSky)
{
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        ProgramRandom().Seed(seed);
        CloudSet clouds = parked(DesignSky.windowOuterWidth);
        bool first = true;
        CloudTick(clouds, CloudPictureSizes, DesignSky, first);
        EXPECT_FALSE(first);
        expectNoneTouch(clouds);
        for (std::size_t i = 0; i < clouds.size(); ++i) {
            const CloudRect& c = clouds[i];
            EXPECT_LE(c.left + c.width, DesignSky.sceneWidth);  // respawned left of 0, then shifted
            EXPECT_LE(c.height, DesignSky.sceneHeight / 2);
            EXPECT_LE(c.top + c.height, DesignSky.sceneHeight * 2 / 3);
            EXPECT_GE(c.top, -20);
            // Scaled by 25 to stay in integers; the 25 taken off allows one pixel for rounding
            // down, so a picture 100 wide may shrink to 39.
            EXPECT_GE(c.width * 25, CloudPictureSizes[i].width * 10 - 25);  // at least 40 %
            EXPECT_LE(c.width, CloudPictureSizes[i].width);
        }
    }
}

TEST(Clouds, DriftOnePixelUntilTheOuterWidthThenRespawnLeftOfTheSky)
{
    ProgramRandom().Seed(5);
    CloudSet clouds = parked(713);
    clouds[0].left = 712;  // one pixel less than the outer width: moves on
    clouds[1].left = 713;  // at the outer width: respawns
    bool first = false;
    CloudTick(clouds, CloudPictureSizes, DesignSky, first);
    EXPECT_EQ(clouds[0].left, 713);
    EXPECT_LE(clouds[1].left + clouds[1].width, 0);
}

TEST(Clouds, CrowdedSkyWidensTheRangeFromTheFifteenthAttempt)
{
    // Every place from -2w to -w is taken by a wall of clouds, so the respawn
    // can only succeed from attempt 15 on, further left.
    CloudSet clouds{};
    // Spans x from -1300 to 0 and more than the sky's height. A cloud starting no further left
    // than -2w ends no further left than -w, so it hits this wall while w is at most 1300.
    clouds[1] = {-1300, -100, 1300, 1000};
    ProgramRandom().Seed(3);
    int attempts = 0;
    const CloudRect placed = RespawnCloud(clouds, 0, CloudPictureSizes[0], 371, &attempts);
    EXPECT_GE(attempts, 15);
    EXPECT_LT(placed.left + placed.width, -1300);
    EXPECT_GE(placed.left, -(attempts * placed.width) / 4);
}

TEST(Clouds, RespawnEndsForEveryAllowedSceneHeightAndTinyOnes)
{
    ProgramRandom().Seed(8);
    for (const int height : {1, 4, 5, 200, 371, 2000}) {
        CloudSet clouds = parked(713);
        bool first = true;
        CloudTick(clouds, CloudPictureSizes, {713, 705, height}, first);
        // At heights 1 and 4 the test asks only that the tick returns; clouds may touch there.
        if (height >= 5)
            expectNoneTouch(clouds);
    }
}

TEST(Waves, StripCyclesThroughOneTileAndNeverReaches61)
{
    int left = 0;
    for (int tick = 1; tick <= 122; ++tick) {
        left = NextWaveLeft(left);
        ASSERT_LT(left, 61);
        // Two full turns: tick 60 gives 60, tick 61 wraps to 0, and so does tick 122.
        ASSERT_EQ(left, tick % 61);
    }
    EXPECT_EQ(WaveTileCopies(1920), 32);
}

}  // namespace
