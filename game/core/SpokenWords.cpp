#include "game/core/SpokenWords.h"

#include "game/core/GameConstants.h"

namespace game {

namespace {

// Indexed by the digit; the empty entries are never said.
const char* const Units[] = {"", "egy", "ketto", "harom", "negy", "ot", "hat", "het", "nyolc", "kilenc"};
const char* const Tens[] = {"",      "tiz",    "husz",   "harminc",  "negyven",
                            "otven", "hatvan", "hetven", "nyolcvan", "kilencven"};
// The tens before a unit: "tizen-egy", "huszon-kettő"; from 30 on the same as alone.
const char* const TensBeforeUnit[] = {"",      "tizen",  "huszon", "harminc",  "negyven",
                                      "otven", "hatvan", "hetven", "nyolcvan", "kilencven"};

// A two at the end of a number is "kettő", before "száz" or "ezer" it is "két".
void sayUnit(int digit, bool beforeMultiplier, std::vector<std::string>& words)
{
    words.emplace_back(digit == 2 && beforeMultiplier ? "ket" : Units[digit]);
}

// 1 to 999; beforeMultiplier: "ezer" follows (tizenkétezer, kétszázezer).
void sayBelowThousand(int n, bool beforeMultiplier, std::vector<std::string>& words)
{
    const int hundreds = n / 100;
    const int tens = n / 10 % 10;
    const int units = n % 10;
    if (hundreds > 0) {
        if (hundreds > 1)
            sayUnit(hundreds, true, words);
        words.emplace_back("szaz");
    }
    if (tens > 0)
        words.emplace_back(units > 0 ? TensBeforeUnit[tens] : Tens[tens]);
    if (units > 0)
        sayUnit(units, beforeMultiplier, words);
}

void append(std::vector<std::string>& words, const std::vector<std::string>& more)
{
    words.insert(words.end(), more.begin(), more.end());
}

}  // namespace

std::vector<std::string> NumberWords(std::int32_t n)
{
    if (n < 0 || n > MaxAnswer)
        return {};
    if (n == 0)
        return {"nulla"};
    std::vector<std::string> words;
    const int thousands = n / 1000;
    const int rest = n % 1000;
    if (thousands > 0) {
        if (thousands > 1)
            sayBelowThousand(thousands, true, words);
        words.emplace_back("ezer");
    }
    if (rest > 0)
        sayBelowThousand(rest, false, words);
    return words;
}

std::vector<std::string> ExerciseWords(std::int32_t first, bool addition, std::int32_t second)
{
    std::vector<std::string> words = NumberWords(first);
    words.emplace_back(addition ? "plusz" : "minusz");
    append(words, NumberWords(second));
    return words;
}

std::vector<std::string> VerdictWords(bool right, std::int32_t result)
{
    if (right)
        return {"a_valasz_helyes"};
    std::vector<std::string> words{"a_helyes_valasz"};
    append(words, NumberWords(result));
    return words;
}

}  // namespace game
