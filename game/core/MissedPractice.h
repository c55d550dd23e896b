// Practising the missed exercises again: an exercise answered wrong comes
// back after a few new ones, mixed among them, until it has been answered
// right twice. Spacing the returns out, with new exercises between, is what
// helps a child keep what was practised.
#pragma once

#include "game/core/Exercise.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class MissedPractice {
public:
    // New exercises between a miss (or a right answer short of the second)
    // and the exercise's return, drawn anew each time.
    static constexpr std::int32_t FewestBetween = 2;
    static constexpr std::int32_t MostBetween = 4;
    // Right answers that end the practice of an exercise.
    static constexpr int RightAnswersNeeded = 2;

    // The next exercise within the limit, of the operation given: a missed one
    // that is due and fits them, or else a new pair from the program's
    // generator. Never two returning exercises one after the other.
    struct Next {
        ExercisePair pair;
        bool returning = false;  // a missed one come back
    };
    Next Draw(std::int32_t limit, bool addition);

    // The verdict on the exercise on show. A wrong answer keeps the exercise
    // (its count of right answers starts over); a right one counts towards
    // its end. Either way it comes back after a few new ones, drawn from the
    // program's generator.
    void Judged(const ExercisePair& pair, bool addition, bool right);

    // The exercises kept for practice, in the order they were first missed.
    struct Kept {
        ExercisePair pair;
        bool addition = true;
        int rightAnswers = 0;
        std::int32_t newOnesToWait = 0;  // new exercises still to come before it is due
    };
    const std::vector<Kept>& KeptExercises() const { return kept_; }

private:
    // Whether an exercise's pair is one the limit's draws could give.
    static bool Fits(const ExercisePair& pair, std::int32_t limit);

    std::vector<Kept> kept_;
    bool lastReturned_ = false;  // the exercise drawn last was a returning one
};

}  // namespace game
