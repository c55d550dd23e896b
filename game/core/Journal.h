// The journal: one line of CSV for every judged jump, kept on the device, so
// that a parent or a teacher sees what was practised and what went wrong. The
// file opens in a spreadsheet with its columns and accents right (UTF-8 with
// a byte-order mark before the header line, comma-separated, one line per
// jump). Lines are only ever appended; the reader skips a line it cannot read
// whole, such as the last one of a program killed while writing it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// How the answer in force at the jump was last given.
enum class AnswerWay { Typed, Stepped, Dragged, Pad };

struct JournalEntry {
    std::string when;          // the local date and time of the jump, ISO 8601: "2027-01-04T20:51:07"
    bool addition = true;      // the exercise's operation
    std::int32_t first = 0;    // the exercise's first number: 7 in "7+3=", 10 in "10-3="
    std::int32_t second = 0;   // its second number: 3 in both
    std::int32_t limit = 10;   // the limit in force
    std::int32_t answer = 0;   // the answer the figure jumped with
    bool right = false;        // the verdict
    AnswerWay way = AnswerWay::Typed;
    std::int32_t seconds = 0;  // whole seconds from the exercise on show to the jump

    bool operator==(const JournalEntry&) const = default;
};

// What a new journal file begins with: the byte-order mark and the header line, "\n" at its end.
std::string JournalFileStart();
// One entry as its line, "\n" at its end.
std::string FormatJournalLine(const JournalEntry& entry);
// A line (without its "\n") read back; nothing for the header, an empty line
// or a line that is not whole or not one of ours.
std::optional<JournalEntry> ParseJournalLine(std::string_view line);
// Every readable entry of a journal file's text, in the file's order.
std::vector<JournalEntry> ReadJournal(std::string_view text);

}  // namespace game
