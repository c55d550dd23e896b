// The numbers, the exercise and the verdict as the voice says them, piece by piece.
#include "game/core/SpokenWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace game;
using Words = std::vector<std::string>;

// Hungarian's own forms: "kettő" at the end, "két" before "száz" and "ezer";
// "tíz" and "húsz" alone, "tizen-" and "huszon-" before a unit; "száz" and
// "ezer" with no "egy" before them.
TEST(SpokenWords, NumbersAreSaidWithHungariansOwnForms)
{
    struct Case {
        int number;
        Words words;
    };
    const Case cases[] = {
        {0, {"nulla"}},
        {1, {"egy"}},
        {2, {"ketto"}},
        {10, {"tiz"}},
        {11, {"tizen", "egy"}},
        {12, {"tizen", "ketto"}},
        {20, {"husz"}},
        {22, {"huszon", "ketto"}},
        {100, {"szaz"}},
        {102, {"szaz", "ketto"}},
        {222, {"ket", "szaz", "huszon", "ketto"}},
        {1000, {"ezer"}},
        {2000, {"ket", "ezer"}},
        {2222, {"ket", "ezer", "ket", "szaz", "huszon", "ketto"}},
        {10000, {"tiz", "ezer"}},
        {12345, {"tizen", "ket", "ezer", "harom", "szaz", "negyven", "ot"}},
        {20000, {"husz", "ezer"}},
        {30000, {"harminc", "ezer"}},
        // Beyond the table asked for: the tens from 30 on, a one inside a
        // thousands group, a thousand and a unit.
        {99, {"kilencven", "kilenc"}},
        {11002, {"tizen", "egy", "ezer", "ketto"}},
        {21500, {"huszon", "egy", "ezer", "ot", "szaz"}},
        {1001, {"ezer", "egy"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberWords(c.number), c.words) << c.number;
}

// Only the game's numbers are said; nothing outside 0 to 30000.
TEST(SpokenWords, NothingIsSaidOutsideTheGamesNumbers)
{
    EXPECT_TRUE(NumberWords(-1).empty());
    EXPECT_TRUE(NumberWords(30001).empty());
}

TEST(SpokenWords, TheExerciseIsReadOut)
{
    EXPECT_EQ(ExerciseWords(7, true, 3), (Words{"het", "plusz", "harom"}));
    EXPECT_EQ(ExerciseWords(10, false, 4), (Words{"tiz", "minusz", "negy"}));
    EXPECT_EQ(ExerciseWords(2000, true, 22), (Words{"ket", "ezer", "plusz", "huszon", "ketto"}));
}

// "A válasz helyes!" and "A helyes válasz: tíz", as the scene writes them.
TEST(SpokenWords, TheVerdictIsSaidAsItIsWritten)
{
    EXPECT_EQ(VerdictWords(true, 10), Words{"a_valasz_helyes"});
    EXPECT_EQ(VerdictWords(false, 10), (Words{"a_helyes_valasz", "tiz"}));
    EXPECT_EQ(VerdictWords(false, 12345),
              (Words{"a_helyes_valasz", "tizen", "ket", "ezer", "harom", "szaz", "negyven", "ot"}));
}

}  // namespace
