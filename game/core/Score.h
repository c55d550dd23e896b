// The verdict on an answer and the three counters of the score line.
#pragma once

#include <cstdint>

namespace game {

// The one judge of an answer: right when it is the expected result. The flight
// asks it to decide whether the figure lands, and the verdict to count it.
constexpr bool IsRightAnswer(std::int32_t answer, std::int32_t expected) { return answer == expected; }

struct Score {
    std::int32_t totalJumps = 0;    // TotalJumps
    std::int32_t correctCount = 0;  // CorrectCount
    std::int32_t wrongCount = 0;    // WrongCount

    // One judged jump, right or wrong.
    void Count(bool right)
    {
        ++(right ? correctCount : wrongCount);
        ++totalJumps;
    }
    void Reset() { *this = Score{}; }
};

}  // namespace game
