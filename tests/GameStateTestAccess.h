// Test access to the game's state: an exercise of the test's choosing in
// place of a drawn one.
#pragma once

#include "game/core/GameState.h"

namespace game {

class GameStateTestAccess {
public:
    // Asks this pair (small <= large) in place of the drawn one.
    static void SetPair(GameState& state, std::int32_t small, std::int32_t large)
    {
        state.pair_ = ExercisePair{small, large, large - small};
    }
};

}  // namespace game
