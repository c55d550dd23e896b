// What the results window shows, summed up from the journal's entries: the
// days that had play, today's and this week's totals, and the exercises
// missed most often.
#pragma once

#include "game/core/Journal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct DayResult {
    std::string day;  // "2027-01-04"
    std::int32_t right = 0;
    std::int32_t wrong = 0;
};

struct MissedExercise {
    std::string text;         // as the scene writes it, without its "=": "7+3", "10-3"
    std::int32_t times = 0;   // how often it was answered wrong
    std::string lastMissed;   // when it was last answered wrong, as the journal has it
};

struct Results {
    std::vector<DayResult> days;  // the last 14 days that had play, oldest first
    DayResult today;              // today's totals (day: today)
    DayResult week;               // this calendar week's, Monday to today (day: its Monday)
    std::vector<MissedExercise> missed;  // at most ten, most often first (then the latest missed first)
    std::int32_t jumps = 0;              // every entry read
};

// The results of the entries, on the day given ("2027-01-04", the local date).
Results SumUpJournal(const std::vector<JournalEntry>& entries, std::string_view today);

}  // namespace game
