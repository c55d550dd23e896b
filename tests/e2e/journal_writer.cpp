// Appends journal lines over and over through the program's journal service,
// so that a test can kill it in the middle of an append:
// plusszo_journal_writer <file> <run> [lines]. Line n of a run is a right,
// typed answer n to 7+3 with the run's number as its seconds. Prints "ready"
// before the first append and n after each one that stored its line; stops
// after the given number of lines, with exit code 1 when an append failed.
// plusszo_journal_writer --read <file> prints what the journal's reader takes
// from the file: each entry's answer and seconds, one entry a line.
#include "game/core/Journal.h"
#include "platform/Journal.h"

#include <cstdio>
#include <string>

namespace {

int read(const std::string& path)
{
    const auto journal = platform::MakeJournal(path);
    journal->ReadAll([](const std::string& text) {
        for (const game::JournalEntry& entry : game::ReadJournal(text))
            std::printf("%d %d\n", entry.answer, entry.seconds);
    });
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--read")
        return read(argv[2]);
    if (argc != 3 && argc != 4)
        return 2;
    const auto journal = platform::MakeJournal(argv[1]);
    game::JournalEntry entry{"2027-01-04T20:51:07", true, 7, 3, 10, 0, true, game::AnswerWay::Typed, std::stoi(argv[2])};
    const long lines = argc == 4 ? std::stol(argv[3]) : -1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (long n = 1; lines < 0 || n <= lines; ++n) {
        entry.answer = static_cast<int>(n);
        journal->Append(game::JournalFileStart(), game::FormatJournalLine(entry));
        if (!journal->Problem().isEmpty()) {
            std::fprintf(stderr, "%s\n", journal->Problem().toUtf8().constData());
            return 1;
        }
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
}
