// Drawing exercises within the limit, and what each one shows.
#include "game/core/RandomRange.h"
#include "game/core/Exercise.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace game;

// Draws number pairs under several limits, turns a fixed pair into its addition and subtraction,
// and checks which limits are accepted. A pair holds a small number, a large one and their
// difference; the large one is the sum in an addition and the starting number in a subtraction.
TEST(Exercise, DrawsStayWithinTheirBoundsForEveryLimit)
{
    ProgramRandom().Seed(2024);
    for (const std::int32_t limit : {1, 10, 100, 30000}) {
        const std::int32_t tenth = limit / 10;
        std::int32_t lowestSmall = limit, highestLarge = 0;
        for (int i = 0; i < 2000; ++i) {
            const ExercisePair p = DrawExercise(limit);
            ASSERT_GE(p.small, tenth);
            ASSERT_LE(p.small, limit - tenth);
            ASSERT_GE(p.large, std::max(p.small, limit / 2));
            ASSERT_LE(p.large, limit);
            ASSERT_EQ(p.diff, p.large - p.small);
            lowestSmall = std::min(lowestSmall, p.small);
            highestLarge = std::max(highestLarge, p.large);
        }
        // At limit 100 the small number has 81 possible values, 10 to 90, so 2000 draws reach both
        // ends. At 30000 it has 24001, too many to expect that.
        if (limit <= 100) {  // small ranges: both ends come out
            EXPECT_EQ(lowestSmall, tenth) << limit;
            EXPECT_EQ(highestLarge, limit) << limit;
        }
    }
}

TEST(Exercise, AdditionAndSubtractionOfThreeAndEight)
{
    const ExercisePair pair{3, 8, 5};
    const ExerciseSetup add = SetupFor(pair, true);
    EXPECT_EQ(add.text, "3+5=");
    EXPECT_EQ(add.expected, 8);
    EXPECT_EQ(add.startNumber, 3);
    EXPECT_EQ(add.spriteOffset, 15);
    EXPECT_TRUE(add.facingRight);

    const ExerciseSetup sub = SetupFor(pair, false);
    EXPECT_EQ(sub.text, "8-5=");
    EXPECT_EQ(sub.expected, 3);
    EXPECT_EQ(sub.startNumber, 8);
    EXPECT_EQ(sub.spriteOffset, 19);
    EXPECT_FALSE(sub.facingRight);
}

TEST(Exercise, OnlyLimitsFromOneTo30000AreUsable)
{
    // 0 and 30001 are the nearest values outside the range. The list needs one element type, hence
    // the explicit 64-bit values beside INT64_MAX.
    for (const std::int64_t bad : {std::int64_t{0}, std::int64_t{-5}, std::int64_t{30001}, INT64_MAX})
        EXPECT_FALSE(IsUsableLimit(bad)) << bad;
    for (const std::int64_t good : {1, 25, 30000})
        EXPECT_TRUE(IsUsableLimit(good)) << good;
}

}  // namespace
