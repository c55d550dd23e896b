// The program's random generator: closed ranges, every value reachable.
#include "game/core/RandomRange.h"

#include <gtest/gtest.h>

#include <set>

TEST(RandomRange, StaysWithinClosedRangeAndReachesBothEnds)
{
    ProgramRandom().Seed(7);
    // Equal bounds are a valid range holding one value.
    EXPECT_EQ(RandomBetween(5, 5), 5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = RandomBetween(-20, 5);
        ASSERT_GE(value, -20);
        ASSERT_LE(value, 5);
        seen.insert(value);
    }
    // From -20 to 5 inclusive there are 5 + 20 + 1 = 26 values; with the bounds asserted above, 26
    // distinct ones mean none was missed.
    EXPECT_EQ(seen.size(), 26u);
}

TEST(RandomRange, TwoValuesComeAboutEquallyOften)
{
    ProgramRandom().Seed(11);
    int ones = 0;
    for (int i = 0; i < 10000; ++i)
        ones += RandomBetween(0, 1);
    // For fair draws the standard deviation is 50, so 300 allows six.
    EXPECT_NEAR(ones, 5000, 300);  // fixed seed: a repeatable count
}

TEST(RandomRange, SameSeedSameSequence)
{
    ProgramRandom().Seed(99);
    // Initialised left to right, so a holds the first draw.
    const int a = RandomBetween(0, 1000000), b = RandomBetween(0, 1000000);
    ProgramRandom().Seed(99);
    EXPECT_EQ(RandomBetween(0, 1000000), a);
    EXPECT_EQ(RandomBetween(0, 1000000), b);
}
