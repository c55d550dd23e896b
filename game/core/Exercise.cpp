/*
 * Draws two numbers with their difference and turns them into an exercise. DrawExercise makes the
 * pair, and SetupFor reads it forwards as an addition or backwards as a subtraction.
 */
#include "game/core/Exercise.h"

#include "game/core/RandomRange.h"
#include "game/core/GameConstants.h"

#include <algorithm>

namespace game {

ExercisePair DrawExercise(std::int32_t limit)
{
    const std::int32_t tenth = limit / 10;
    ExercisePair pair;
    pair.small = RandomBetween(tenth, limit - tenth);
    // Starting no lower than small keeps diff from going negative: for limit 20 and small 14,
    // large starts at 14, not 10.
    pair.large = RandomBetween(std::max(pair.small, limit / 2), limit);
    pair.diff = pair.large - pair.small;
    return pair;
}

// The 64-bit parameter lets an oversized number be compared before it is narrowed.
bool IsUsableLimit(std::int64_t limit) { return limit >= 1 && limit <= MaxLimit; }

ExerciseSetup SetupFor(const ExercisePair& pair, bool addition)
{
    ExerciseSetup setup;
    setup.addMode = addition;
    if (addition) {
        setup.spriteOffset = AdditionSpriteOffset;
        setup.expected = pair.large;
        setup.text = std::to_string(pair.small) + "+" + std::to_string(pair.diff) + "=";
        setup.startNumber = pair.small;
        setup.facingRight = true;
    } else {
        setup.spriteOffset = SubtractionSpriteOffset;
        setup.expected = pair.small;
        setup.text = std::to_string(pair.large) + "-" + std::to_string(pair.diff) + "=";
        setup.startNumber = pair.large;
        setup.facingRight = false;
    }
    return setup;
}

}  // namespace game
