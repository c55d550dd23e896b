// What the journal costs with years of play: a journal file of LINES lines
// (100 000 by default: about ten years of a child's daily sittings), then
//   - one jump's append to it, APPENDS times (each timed on its own), through
//     the program's journal service;
//   - the results window's reading of it: the whole file read, every line
//     read back as an entry and the results summed up, five times.
// Prints min / median / max in milliseconds.
//
//   plusszo_journal_cost [LINES [APPENDS]]
//   plusszo_journal_cost --make FILE [LINES]   only writes such a journal to FILE
#include "game/core/Journal.h"
#include "game/core/Results.h"
#include "platform/Journal.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A journal of lines jumps, forty a day over the days before 2027-01-04:
// additions and subtractions to 20, one in five answered wrong, every way of answering.
std::string journalOf(long lines)
{
    std::string text = game::JournalFileStart();
    const long days = lines / 40 + 1;
    const auto first = std::chrono::sys_days(std::chrono::year{2027} / std::chrono::January / 4) - std::chrono::days(days);
    for (long n = 0; n < lines; ++n) {
        const std::chrono::year_month_day day{first + std::chrono::days(n / 40)};
        char when[32];
        std::snprintf(when, sizeof when, "%04d-%02u-%02uT17:%02ld:%02ld", static_cast<int>(day.year()),
                      static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), (n % 40) / 2 + 10,
                      (n * 7) % 60);
        const bool addition = n % 2 == 0;
        const int a = static_cast<int>(n % 11) + (addition ? 0 : 9);
        const int b = static_cast<int>(n % 7);
        const int result = addition ? a + b : a - b;
        const bool right = n % 5 != 0;
        text += game::FormatJournalLine({when, addition, a, b, 20, right ? result : result + 1, right,
                                         static_cast<game::AnswerWay>(n % 4), static_cast<int>(n % 9)});
    }
    return text;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-48s %8.3f / %8.3f / %8.3f ms (%zu runs)\n", what, times.front(), times[times.size() / 2],
                times.back(), times.size());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "--make") {
        std::ofstream(argv[2], std::ios::binary) << journalOf(argc >= 4 ? std::stol(argv[3]) : 100000);
        return 0;
    }
    const long lines = argc >= 2 ? std::stol(argv[1]) : 100000;
    const long appends = argc >= 3 ? std::stol(argv[2]) : 200;
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/Plusszo-naplo.csv";
    const std::string text = journalOf(lines);
    std::ofstream(path, std::ios::binary) << text;
    std::printf("journal of %ld lines, %.1f MB\n", lines, static_cast<double>(text.size()) / 1e6);

    const auto journal = platform::MakeJournal(path);
    const std::string line = game::FormatJournalLine(
        {"2027-01-04T20:51:07", true, 7, 3, 20, 10, true, game::AnswerWay::Pad, 4});
    std::vector<double> appendTimes;
    for (long i = 0; i < appends; ++i) {
        const auto start = Clock::now();
        journal->Append(game::JournalFileStart(), line);
        appendTimes.push_back(millisecondsSince(start));
    }
    if (!journal->Problem().isEmpty()) {
        std::fprintf(stderr, "%s\n", journal->Problem().toUtf8().constData());
        return 1;
    }
    report("append one line", appendTimes);

    std::vector<double> readTimes;
    std::vector<double> sumTimes;
    std::size_t entries = 0;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        journal->ReadAll([&](std::string all) {
            const std::vector<game::JournalEntry> read = game::ReadJournal(all);
            readTimes.push_back(millisecondsSince(start));
            const game::Results results = game::SumUpJournal(read, "2027-01-04");
            entries = static_cast<std::size_t>(results.jumps);
        });
        sumTimes.push_back(millisecondsSince(start));
    }
    report("read the file and its lines (ReadJournal)", readTimes);
    report("read, and the results summed up (SumUpJournal)", sumTimes);
    std::printf("%zu entries read\n", entries);
    return entries == static_cast<std::size_t>(lines + appends) ? 0 : 1;
}
