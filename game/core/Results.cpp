/*
 * Sums up the journal in one pass over its entries, gathering totals by day and misses by
 * exercise, then sorts both to fill the results. Days are compared as text, which agrees with date
 * order because year, month and day are zero-padded and stand in that order. Real dates are needed
 * only to find the week's Monday.
 */
#include "game/core/Results.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace game {

namespace {

constexpr std::size_t ChartDays = 14;
constexpr std::size_t MissedShown = 10;

// The first ten characters, or the whole text if it is shorter; the view points into the caller's
// string.
std::string_view DayOf(std::string_view when) { return when.substr(0, std::min<std::size_t>(when.size(), 10)); }

// Accepts only four, two and two digits with dashes between; a day missing from the calendar, such
// as "2027-02-30", gives nullopt.
std::optional<std::chrono::year_month_day> ReadDay(std::string_view day)
{
    if (day.size() != 10 || day[4] != '-' || day[7] != '-')
        return std::nullopt;
    int parts[3] = {};
    const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (std::size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (day[i] < '0' || day[i] > '9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (day[i] - '0');
        }
    const std::chrono::year_month_day date{std::chrono::year{parts[0]},
                                           std::chrono::month{static_cast<unsigned>(parts[1])},
                                           std::chrono::day{static_cast<unsigned>(parts[2])}};
    if (!date.ok())
        return std::nullopt;
    return date;
}

std::string DayText(std::chrono::year_month_day date)
{
    char text[16];
    // The zero padding keeps the text comparable with the journal's days.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// The Monday of the calendar week the day is in.
std::chrono::year_month_day MondayOf(std::chrono::year_month_day date)
{
    // Counting in whole days lets the step back cross a month or year: Saturday 2027-01-02 goes
    // back 5 days to 2026-12-28.
    const std::chrono::sys_days day{date};
    const unsigned sinceMonday = std::chrono::weekday{day}.iso_encoding() - 1;
    return std::chrono::year_month_day{day - std::chrono::days{sinceMonday}};
}

// Points into the journal's entries, so it holds only while they stay in place.
struct MissCount {
    std::int32_t times = 0;
    const std::string* lastMissed = nullptr;
    std::size_t lastIndex = 0;  // where in the journal it was last missed, for equal times
    const JournalEntry* entry = nullptr;
};

std::uint64_t ExerciseKey(const JournalEntry& e)
{
    // The operation takes bit 63, first starts at bit 31 and second lies below it; numbers from 0
    // up fit 31 bits each, so the parts don't overlap.
    return (std::uint64_t{e.addition} << 63) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.first)) << 31) |
           static_cast<std::uint32_t>(e.second);
}

std::string ExerciseText(const JournalEntry& e)
{
    return std::to_string(e.first) + (e.addition ? "+" : "-") + std::to_string(e.second);
}

}  // namespace

Results SumUpJournal(const std::vector<JournalEntry>& entries, std::string_view today)
{
    Results results;
    results.jumps = static_cast<std::int32_t>(entries.size());
    results.today.day = std::string(today);
    const std::optional<std::chrono::year_month_day> todayDate = ReadDay(today);
    // If today can't be read as a date, the week starts at today's own text.
    const std::string monday = todayDate ? DayText(MondayOf(*todayDate)) : std::string(today);
    results.week.day = monday;

    // The days in the journal's order, which is mostly the clock's: the day
    // of the entry before is looked at first.
    std::vector<DayResult> days;
    // The keys view the entries' text, not the strings in days, which may move as that vector
    // grows.
    std::unordered_map<std::string_view, std::size_t> dayIndex;
    std::unordered_map<std::uint64_t, MissCount> misses;
    std::size_t lastDay = SIZE_MAX;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JournalEntry& e = entries[i];
        const std::string_view day = DayOf(e.when);
        // An index is kept because push_back may reallocate days.
        if (lastDay == SIZE_MAX || days[lastDay].day != day) {
            const auto [it, added] = dayIndex.try_emplace(day, days.size());
            if (added)
                days.push_back(DayResult{std::string(day), 0, 0});
            lastDay = it->second;
        }
        ++(e.right ? days[lastDay].right : days[lastDay].wrong);
        if (!e.right) {
            MissCount& miss = misses[ExerciseKey(e)];
            ++miss.times;
            // At equal times the later entry wins, so lastIndex is the last place in the journal
            // with the latest time.
            if (!miss.lastMissed || *miss.lastMissed <= e.when) {
                miss.lastMissed = &e.when;
                miss.lastIndex = i;
                miss.entry = &e;
            }
        }
    }

    // A day after today comes from a clock set wrong: it is counted in no
    // total and drawn in no bar.
    std::sort(days.begin(), days.end(), [](const DayResult& a, const DayResult& b) { return a.day < b.day; });
    // Finds the first day after today, which needs the sorted order made just above.
    const auto pastEnd = std::upper_bound(days.begin(), days.end(), today,
                                          [](std::string_view t, const DayResult& d) { return t < d.day; });
    for (auto day = days.begin(); day != pastEnd; ++day) {
        if (day->day >= monday) {
            results.week.right += day->right;
            results.week.wrong += day->wrong;
        }
    }
    // Without play today the last day kept is an earlier one, and today's totals stay at zero.
    if (pastEnd != days.begin() && (pastEnd - 1)->day == today)
        results.today = *(pastEnd - 1);
    // Steps back 14 days with play, or to the beginning when there are fewer.
    const auto chartStart = pastEnd - std::min<std::ptrdiff_t>(pastEnd - days.begin(), ChartDays);
    results.days.assign(chartStart, pastEnd);

    std::vector<const MissCount*> ranked;
    ranked.reserve(misses.size());
    for (const auto& [key, miss] : misses)
        ranked.push_back(&miss);
    const auto before = [](const MissCount* a, const MissCount* b) {
        if (a->times != b->times)
            return a->times > b->times;
        if (*a->lastMissed != *b->lastMissed)
            return *a->lastMissed > *b->lastMissed;
        // Each entry belongs to one exercise, so indexes never tie and the order doesn't depend on
        // the hash map's.
        return a->lastIndex > b->lastIndex;
    };
    const std::size_t shown = std::min(ranked.size(), MissedShown);
    // Only the places shown are put in order; the rest of ranked stays unsorted.
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(shown), ranked.end(), before);
    for (std::size_t i = 0; i < shown; ++i)
        results.missed.push_back(
            MissedExercise{ExerciseText(*ranked[i]->entry), ranked[i]->times, *ranked[i]->lastMissed});
    return results;
}

}  // namespace game
