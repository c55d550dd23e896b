#include "game/core/Journal.h"

#include <array>
#include <charconv>
#include <chrono>

namespace game {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view HeaderLine =
    "Időpont,Művelet,Első szám,Második szám,Határ,Válasz,Eredmény,Hogyan,Másodperc";
constexpr std::size_t FieldCount = 9;

constexpr std::string_view AdditionWord = "összeadás";
constexpr std::string_view SubtractionWord = "kivonás";
constexpr std::string_view RightWord = "helyes";
constexpr std::string_view WrongWord = "hibás";

struct WayWord {
    AnswerWay way;
    std::string_view word;
};
constexpr std::array<WayWord, 4> WayWords{{{AnswerWay::Typed, "gépelés"},
                                           {AnswerWay::Stepped, "léptetés"},
                                           {AnswerWay::Dragged, "húzás"},
                                           {AnswerWay::Pad, "számgombok"}}};

std::string_view WordOf(AnswerWay way)
{
    for (const WayWord& w : WayWords)
        if (w.way == way)
            return w.word;
    return WayWords[0].word;
}

// A whole number as the writer writes it: digits only (no sign, no spaces,
// no leading zero), within 0 to INT32_MAX. So a line reads as an entry only
// when it is that entry's line.
std::optional<std::int32_t> ReadCount(std::string_view field)
{
    if (field.empty() || field.size() > 10 || (field.size() > 1 && field[0] == '0'))
        return std::nullopt;
    for (const char c : field)
        if (c < '0' || c > '9')
            return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Digits at [from, from + count) of text, as a number; -1 when one is not a digit.
int DigitsAt(std::string_view text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "2027-01-04T20:51:07" exactly: a real calendar date and a time of day. A
// line glued from a torn one and a whole one fails here or in its count of
// fields, so it is never read as an entry.
bool IsLocalTime(std::string_view when)
{
    if (when.size() != 19 || when[4] != '-' || when[7] != '-' || when[10] != 'T' || when[13] != ':' ||
        when[16] != ':')
        return false;
    const int year = DigitsAt(when, 0, 4), month = DigitsAt(when, 5, 2), day = DigitsAt(when, 8, 2);
    const int hour = DigitsAt(when, 11, 2), minute = DigitsAt(when, 14, 2), second = DigitsAt(when, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return false;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    return date.ok();
}

}  // namespace

std::string JournalFileStart()
{
    std::string start;
    start.reserve(ByteOrderMark.size() + HeaderLine.size() + 1);
    start.append(ByteOrderMark).append(HeaderLine).push_back('\n');
    return start;
}

std::string FormatJournalLine(const JournalEntry& entry)
{
    std::string line;
    line.reserve(80);
    const auto number = [&line](std::int32_t value) {
        line.append(std::to_string(value)).push_back(',');
    };
    line.append(entry.when).push_back(',');
    line.append(entry.addition ? AdditionWord : SubtractionWord).push_back(',');
    number(entry.first);
    number(entry.second);
    number(entry.limit);
    number(entry.answer);
    line.append(entry.right ? RightWord : WrongWord).push_back(',');
    line.append(WordOf(entry.way)).push_back(',');
    line.append(std::to_string(entry.seconds)).push_back('\n');
    return line;
}

std::optional<JournalEntry> ParseJournalLine(std::string_view line)
{
    // A spreadsheet may save the file with Windows' line ends.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::array<std::string_view, FieldCount> fields;
    std::size_t count = 0;
    for (std::size_t from = 0;;) {
        const std::size_t comma = line.find(',', from);
        if (count == FieldCount)
            return std::nullopt;  // more fields than ours
        fields[count++] = line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        if (comma == std::string_view::npos)
            break;
        from = comma + 1;
    }
    if (count != FieldCount || !IsLocalTime(fields[0]))
        return std::nullopt;

    JournalEntry entry;
    entry.when = std::string(fields[0]);
    if (fields[1] == AdditionWord)
        entry.addition = true;
    else if (fields[1] == SubtractionWord)
        entry.addition = false;
    else
        return std::nullopt;
    const auto first = ReadCount(fields[2]), second = ReadCount(fields[3]), limit = ReadCount(fields[4]),
               answer = ReadCount(fields[5]), seconds = ReadCount(fields[8]);
    if (!first || !second || !limit || !answer || !seconds)
        return std::nullopt;
    entry.first = *first;
    entry.second = *second;
    entry.limit = *limit;
    entry.answer = *answer;
    entry.seconds = *seconds;
    if (fields[6] == RightWord)
        entry.right = true;
    else if (fields[6] == WrongWord)
        entry.right = false;
    else
        return std::nullopt;
    bool wayKnown = false;
    for (const WayWord& w : WayWords)
        if (fields[7] == w.word) {
            entry.way = w.way;
            wayKnown = true;
        }
    if (!wayKnown)
        return std::nullopt;
    return entry;
}

std::vector<JournalEntry> ReadJournal(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::vector<JournalEntry> entries;
    entries.reserve(text.size() / 64);
    // Only lines with their "\n" count: the last one of a program killed
    // while writing it has none, and may stop inside a number that would
    // still read.
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        if (auto entry = ParseJournalLine(text.substr(0, end)))
            entries.push_back(std::move(*entry));
    return entries;
}

}  // namespace game
