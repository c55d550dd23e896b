// Test access to the main window: an exercise of the test's choosing.
#pragma once

#include "game/uPlusszo.h"
#include "tests/GameStateTestAccess.h"

class MainWindowTestAccess {
public:
    // Sets the exercise pair and prepares the scene for it, as NewExercise does
    // with a drawn pair.
    static void Exercise(TfrmPlusszo& window, bool addition, std::int32_t small, std::int32_t large)
    {
        window.rbPlusszo->setChecked(addition);
        window.rbKivon->setChecked(!addition);
        window.NewExercise();
        game::GameStateTestAccess::SetPair(window.state_, small, large);
        addition ? window.SetupAddition() : window.SetupSubtraction();
    }
};
