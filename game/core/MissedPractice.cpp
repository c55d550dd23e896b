/*
 * Chooses between a missed exercise and a newly generated pair, and keeps the missed ones in
 * kept_. Draw leaves a returning exercise in the list; Judged then gives it a fresh wait or
 * removes it, so each drawn exercise is to be judged before the next draw.
 */
#include "game/core/MissedPractice.h"

#include "game/core/RandomRange.h"

#include <algorithm>

namespace game {

bool MissedPractice::Fits(const ExercisePair& pair, std::int32_t limit)
{
    // The ranges DrawExercise draws from: the child meets a returning
    // exercise on the number line it was practising.
    const std::int32_t tenth = limit / 10;
    // With limit 20, small runs from 2 to 18 and large from the greater of small and 10 up to 20.
    return pair.small >= tenth && pair.small <= limit - tenth && pair.large >= std::max(pair.small, limit / 2) &&
           pair.large <= limit;
}

MissedPractice::Next MissedPractice::Draw(std::int32_t limit, bool addition)
{
    if (!lastReturned_) {
        // The one due longest first; among equals the one missed first.
        auto due = kept_.end();
        // Waits go on falling below zero, so the lowest is the longest overdue.
        for (auto k = kept_.begin(); k != kept_.end(); ++k)
            if (k->addition == addition && k->newOnesToWait <= 0 && Fits(k->pair, limit) &&
                (due == kept_.end() || k->newOnesToWait < due->newOnesToWait))
                due = k;
        if (due != kept_.end()) {
            lastReturned_ = true;
            return Next{due->pair, true};
        }
    }
    lastReturned_ = false;
    // Exercises of the other operation count down too.
    for (Kept& k : kept_)
        --k.newOnesToWait;
    return Next{DrawExercise(limit), false};
}

void MissedPractice::Judged(const ExercisePair& pair, bool addition, bool right)
{
    auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
        return k.addition == addition && k.pair.small == pair.small && k.pair.large == pair.large;
    });
    if (kept == kept_.end()) {
        if (right)
            return;
        kept = kept_.insert(kept_.end(), Kept{pair, addition, 0, 0});
    }
    if (!right)
        kept->rightAnswers = 0;
    else if (++kept->rightAnswers >= RightAnswersNeeded) {
        // Erasing invalidates the iterator, hence the return before the wait is set.
        kept_.erase(kept);
        return;
    }
    kept->newOnesToWait = RandomBetween(FewestBetween, MostBetween);
}

}  // namespace game
