// The results summed up from the journal: the last 14 days that had play,
// today's and this week's totals, and the exercises missed most often.
#include "game/core/Results.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace game;

JournalEntry jump(std::string when, bool addition, std::int32_t first, std::int32_t second, bool right)
{
    JournalEntry e;
    e.when = std::move(when);
    e.addition = addition;
    e.first = first;
    e.second = second;
    e.right = right;
    return e;
}
JournalEntry right(const std::string& day) { return jump(day + "T10:00:00", true, 2, 3, true); }

// Fifteen days with play up to 2027-01-02 (a Saturday; its week began on
// Monday 2026-12-28), one after it from a clock set wrong, and one entry that
// a clock set back wrote late.
std::vector<JournalEntry> journal()
{
    std::vector<JournalEntry> entries{right("2026-12-10")};
    for (const char* day : {"2026-12-12", "2026-12-14", "2026-12-16", "2026-12-18", "2026-12-20", "2026-12-22",
                            "2026-12-24", "2026-12-26"})
        entries.push_back(right(day));
    for (int k = 1; k <= 10; ++k)  // ten missed once each, the later the higher k
        entries.push_back(jump("2026-12-20T11:0" + std::to_string(k - 1) + ":00", true, 1, k, false));
    const std::vector<JournalEntry> rest{
        jump("2026-12-28T09:00:00", true, 7, 3, false),
        right("2026-12-28"),
        jump("2026-12-29T09:00:00", false, 8, 5, false),
        jump("2026-12-30T09:00:00", false, 9, 4, false),
        right("2026-12-31"),
        jump("2026-12-31T09:00:00", true, 5, 5, false),
        right("2026-12-31"),
        jump("2027-01-01T10:00:00", true, 7, 3, false),
        jump("2027-01-02T08:00:00", true, 7, 3, true),
        jump("2027-01-02T08:05:00", false, 8, 5, false),
        jump("2027-01-02T08:10:00", true, 7, 3, false),
        right("2027-01-02"),
        right("2027-01-09"),
        right("2026-12-12"),
    };
    entries.insert(entries.end(), rest.begin(), rest.end());
    return entries;
}

auto fieldsOf(const DayResult& d) { return std::tuple{d.day, d.right, d.wrong}; }
std::vector<std::tuple<std::string, std::int32_t, std::int32_t>> fieldsOf(const std::vector<DayResult>& days)
{
    std::vector<std::tuple<std::string, std::int32_t, std::int32_t>> fields;
    for (const DayResult& d : days)
        fields.push_back(fieldsOf(d));
    return fields;
}

TEST(Results, TheLastFourteenDaysWithPlayTodayAndThisWeek)
{
    using Day = std::tuple<std::string, std::int32_t, std::int32_t>;
    const std::vector<Day> untilNewYear{
        {"2026-12-12", 2, 0}, {"2026-12-14", 1, 0}, {"2026-12-16", 1, 0}, {"2026-12-18", 1, 0}, {"2026-12-20", 1, 10},
        {"2026-12-22", 1, 0}, {"2026-12-24", 1, 0}, {"2026-12-26", 1, 0}, {"2026-12-28", 1, 1}, {"2026-12-29", 0, 1},
        {"2026-12-30", 0, 1}, {"2026-12-31", 2, 1}, {"2027-01-01", 0, 1}, {"2027-01-02", 2, 2}};
    std::vector<Day> withTheNinth(untilNewYear.begin() + 1, untilNewYear.end());
    withTheNinth.push_back({"2027-01-09", 1, 0});
    struct Case {
        const char* today;
        std::vector<Day> days;
        Day today_, week;
    };
    const Case cases[] = {
        // A week across the new year; the day after today is left out.
        {"2027-01-02", untilNewYear, {"2027-01-02", 2, 2}, {"2026-12-28", 5, 7}},
        // No play today nor this week.
        {"2027-01-06", untilNewYear, {"2027-01-06", 0, 0}, {"2027-01-04", 0, 0}},
        // A Sunday: its week began six days before.
        {"2027-01-10", withTheNinth, {"2027-01-10", 0, 0}, {"2027-01-04", 1, 0}},
    };
    const std::vector<JournalEntry> entries = journal();
    for (const Case& c : cases) {
        const Results results = SumUpJournal(entries, c.today);
        EXPECT_EQ(fieldsOf(results.days), c.days) << c.today;
        EXPECT_EQ(fieldsOf(results.today), c.today_) << c.today;
        EXPECT_EQ(fieldsOf(results.week), c.week) << c.today;
        EXPECT_EQ(results.jumps, 33) << c.today;
    }
    const Results none = SumUpJournal({}, "2027-01-02");
    EXPECT_TRUE(none.days.empty());
    EXPECT_TRUE(none.missed.empty());
    EXPECT_EQ(fieldsOf(none.week), (Day{"2026-12-28", 0, 0}));
}

// Most often first; among equals the one missed latest first; ten at most.
TEST(Results, TheTenMissedMostOften)
{
    const Results results = SumUpJournal(journal(), "2027-01-02");
    std::vector<std::tuple<std::string, std::int32_t, std::string>> missed;
    for (const MissedExercise& m : results.missed)
        missed.emplace_back(m.text, m.times, m.lastMissed);
    const std::vector<std::tuple<std::string, std::int32_t, std::string>> expected{
        {"7+3", 3, "2027-01-02T08:10:00"}, {"8-5", 2, "2027-01-02T08:05:00"},  {"5+5", 1, "2026-12-31T09:00:00"},
        {"9-4", 1, "2026-12-30T09:00:00"}, {"1+10", 1, "2026-12-20T11:09:00"}, {"1+9", 1, "2026-12-20T11:08:00"},
        {"1+8", 1, "2026-12-20T11:07:00"}, {"1+7", 1, "2026-12-20T11:06:00"},  {"1+6", 1, "2026-12-20T11:05:00"},
        {"1+5", 1, "2026-12-20T11:04:00"}};
    EXPECT_EQ(missed, expected);
}

}  // namespace
