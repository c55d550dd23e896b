// Drawing an exercise within the limit, and what the scene shows for it.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct ExercisePair {
    std::int32_t small = 0;  // NumSmall
    std::int32_t large = 0;  // NumLarge
    std::int32_t diff = 0;   // NumDiff = large - small, never negative
};

// Two draws from the program's generator: small from limit/10 to limit - limit/10,
// large from max(small, limit/2) to limit. Requires limit >= 1.
ExercisePair DrawExercise(std::int32_t limit);

// A limit typed into the list is taken only from 1 to 30000; anything else keeps
// the previous limit.
bool IsUsableLimit(std::int64_t limit);

struct ExerciseSetup {
    bool addMode = true;
    int spriteOffset = 0;
    std::int32_t expected = 0;
    std::string text;          // "7+3=" or "10-3="
    std::int32_t startNumber = 0;  // the fixed island's number, where the figure stands
    bool facingRight = true;
};

// The addition small + diff = large, or the subtraction large - diff = small.
ExerciseSetup SetupFor(const ExercisePair& pair, bool addition);

}  // namespace game
