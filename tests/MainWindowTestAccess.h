// Test access to the main window: an exercise of the test's choosing, and a
// key release taken without its wait.
#pragma once

#include "game/uPlusszo.h"
#include "tests/GameStateTestAccess.h"

class MainWindowTestAccess {
public:
    // Sets the exercise pair and prepares the scene for it, as NewExercise does
    // with a drawn pair.
    static void Exercise(TfrmPlusszo& window, bool addition, std::int32_t small, std::int32_t large)
    {
        window.state_.ChooseOperation(addition);
        window.NewExercise();
        game::GameStateTestAccess::SetPair(window.state_, small, large);
        window.state_.Setup(addition);
        window.showExercise();
    }

    // A key released in the answer box with no press of it following: the
    // release counts at once, as it would after its wait for a repeat.
    static void NoRepeatFollows(TfrmPlusszo& window) { window.takeKeyReleaseNow(); }
};
