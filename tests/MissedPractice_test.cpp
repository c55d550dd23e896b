// The practice of missed exercises: when a missed one comes back, that new
// ones come between, and that two right answers end it.
#include "game/core/MissedPractice.h"

#include "game/core/GameState.h"
#include "game/core/RandomRange.h"
#include "tests/GameStateTestAccess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace game;

// Two exercises of the limit 1000, where a new draw is hardly ever one of them.
constexpr std::int32_t Limit = 1000;
constexpr ExercisePair MissedA{237, 749, 512};  // 237+512
constexpr ExercisePair MissedB{480, 520, 40};   // 480+40

bool same(const ExercisePair& a, const ExercisePair& b) { return a.small == b.small && a.large == b.large; }

// Draws count additions at the limit 1000 and judges each: a returning one as
// `returning` says (in turn), a new one right. The series as letters: "n" a
// new exercise, "A" or "B" the missed one come back.
std::string play(MissedPractice& practice, int count, std::string returning = "")
{
    std::string series;
    for (int i = 0; i < count; ++i) {
        const MissedPractice::Next next = practice.Draw(Limit, true);
        bool right = true;
        if (next.returning) {
            series += same(next.pair, MissedA) ? 'A' : 'B';
            if (!returning.empty()) {
                right = returning.front() == 'r';
                returning.erase(0, 1);
            }
        } else {
            series += 'n';
            EXPECT_FALSE(same(next.pair, MissedA) || same(next.pair, MissedB))
                << "the fixture's seed draws neither anew";
        }
        practice.Judged(next.pair, true, right);
    }
    return series;
}

// A miss comes back after two to four new exercises (drawn anew after each
// return) until it is answered right twice; a wrong answer on its return
// starts the count over.
TEST(MissedPractice, AMissComesBackAfterAFewNewOnesUntilRightTwice)
{
    struct Case {
        std::uint32_t seed;
        std::string answers;  // on its returns: r right, w wrong
        std::string series;
    };
    const Case cases[] = {
        {1, "rr", "nnnAnnnnAnnnnnnnnnnn"},
        {12, "rr", "nnAnnnnAnnnnnnnnnnnn"},
        {3, "rwrr", "nnnAnnnnAnnAnnnnAnnn"},
    };
    for (const Case& c : cases) {
        ProgramRandom().Seed(c.seed);
        MissedPractice practice;
        practice.Judged(MissedA, true, false);
        EXPECT_EQ(play(practice, 20, c.answers), c.series) << c.seed << " " << c.answers;
        EXPECT_TRUE(practice.KeptExercises().empty());
        // Between one miss and its return, 2 to 4 new ones.
        for (std::size_t at = c.series.find('A'), last = std::string::npos; at != std::string::npos;
             last = at, at = c.series.find('A', at + 1)) {
            const std::size_t between = last == std::string::npos ? at : at - last - 1;
            EXPECT_GE(between, 2u) << c.series;
            EXPECT_LE(between, 4u) << c.series;
        }
    }
}

// Two missed at once come back with new ones between them, never one after
// the other, the one due longest first.
TEST(MissedPractice, ReturningOnesAreMixedAmongNewOnes)
{
    ProgramRandom().Seed(3);
    MissedPractice practice;
    practice.Judged(MissedA, true, false);
    practice.Judged(MissedB, true, false);
    const std::string series = play(practice, 20);
    EXPECT_EQ(series, "nnnAnBnnAnBnnnnnnnnn");
    EXPECT_EQ(series.find("AB"), std::string::npos);
    EXPECT_EQ(series.find("BA"), std::string::npos);
}

// Only a missed exercise that fits the operation and the limit in force comes
// back: 7+3 missed at the limit 10 waits through other limits and the
// subtractions, and comes back at a limit whose draws could give it.
TEST(MissedPractice, OnlyWhatFitsTheOperationAndTheLimitComesBack)
{
    constexpr ExercisePair sevenPlusThree{7, 10, 3};
    ProgramRandom().Seed(5);
    MissedPractice practice;
    practice.Judged(sevenPlusThree, true, false);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(practice.Draw(100, true).returning) << "from 10 to 100";
        EXPECT_FALSE(practice.Draw(9, true).returning) << "10 is beyond 9";
        EXPECT_FALSE(practice.Draw(10, false).returning) << "a subtraction";
    }
    const MissedPractice::Next back = practice.Draw(12, true);  // 7+3 can be drawn at 12 as well
    EXPECT_TRUE(back.returning);
    EXPECT_TRUE(same(back.pair, sevenPlusThree));
}

// In the game: an exercise missed while the practice is on comes back; one
// missed while it is off does not. Switched off, what was kept stays, and on
// again it comes back after a few new ones.
TEST(MissedPractice, TheGameBringsBackWhatWasMissedWhileOn)
{
    const auto missOnShow = [](GameState& state) {
        state.AnswerTyped(state.Expected() + 1);
        state.Launch();
        for (int i = 0; i < 2000 && !state.JumpTick(0).judged; ++i) {
        }
        ASSERT_EQ(state.Verdict(), Verdict::Wrong);
    };
    ProgramRandom().Seed(9);
    GameState state;
    state.ChooseLimitEntry(OwnLimitEntry, Limit);
    state.NewExercise();
    missOnShow(state);  // off: not kept
    const std::string missedWhileOff = state.Exercise().text;
    state.SetPracticeMissed(true);
    state.NewExercise();
    GameStateTestAccess::SetPair(state, MissedA.small, MissedA.large);
    state.Setup(true);
    missOnShow(state);
    state.SetPracticeMissed(false);
    for (int i = 0; i < 10; ++i)
        state.NewExercise();
    state.SetPracticeMissed(true);
    std::string shown;
    for (int i = 0; i < 5; ++i) {
        state.NewExercise();
        shown += state.Exercise().text + " ";
    }
    EXPECT_NE(shown.find("237+512="), std::string::npos) << shown;
    EXPECT_EQ(shown.find(missedWhileOff), std::string::npos) << missedWhileOff << " in " << shown;
}

}  // namespace
