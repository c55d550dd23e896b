/*
 * Turns the query part of a web address into start settings, and writes such a query back. Both
 * directions cut the query into pairs with the same helper and compare names only after folding
 * them, so accents, capitals and percent-encoding make no difference. Reading matches the folded
 * values against fixed words or a bounded number and leaves a setting empty when nothing fits.
 * Writing copies the pairs it does not replace and appends the chosen operation and limit. No
 * state is kept between calls.
 */
#include "platform/os/StartLink.h"

#include "platform/os/TextHelpers.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

constexpr std::int32_t LargestLimit = 30000;  // the largest limit the limit list takes

// The accented letters of Hungarian in UTF-8, capitals and small, each with
// the letter it is read as.
struct Accented {
    // The two UTF-8 bytes of the letter. Each entry has exactly two, so the folding looks just one
    // byte ahead.
    char lead;
    char trail;
    char plain;
};
constexpr Accented AccentedLetters[] = {
    {'\xC3', '\x81', 'a'}, {'\xC3', '\xA1', 'a'},  // Á á
    {'\xC3', '\x89', 'e'}, {'\xC3', '\xA9', 'e'},  // É é
    {'\xC3', '\x8D', 'i'}, {'\xC3', '\xAD', 'i'},  // Í í
    {'\xC3', '\x93', 'o'}, {'\xC3', '\xB3', 'o'},  // Ó ó
    {'\xC3', '\x96', 'o'}, {'\xC3', '\xB6', 'o'},  // Ö ö
    {'\xC5', '\x90', 'o'}, {'\xC5', '\x91', 'o'},  // Ő ő
    {'\xC3', '\x94', 'o'}, {'\xC3', '\xB4', 'o'},  // Ô ô, for ő
    {'\xC3', '\x95', 'o'}, {'\xC3', '\xB5', 'o'},  // Õ õ, for ő
    {'\xC3', '\x9A', 'u'}, {'\xC3', '\xBA', 'u'},  // Ú ú
    {'\xC3', '\x9C', 'u'}, {'\xC3', '\xBC', 'u'},  // Ü ü
    {'\xC5', '\xB0', 'u'}, {'\xC5', '\xB1', 'u'},  // Ű ű
    {'\xC3', '\x9B', 'u'}, {'\xC3', '\xBB', 'u'},  // Û û, for ű
};

// The digit's value from 0 to 15, or -1 for any other character, which callers must test before
// using it.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%C3%A1" as its bytes; a '%' not followed by two hex digits stays itself.
std::string percentDecoded(std::string_view word)
{
    std::string bytes;
    bytes.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Two characters must follow the '%', so the one in "50%" or "%C" is copied as it stands.
        if (word[i] == '%' && i + 2 < word.size()) {
            const int high = hexDigit(word[i + 1]);
            const int low = hexDigit(word[i + 2]);
            if (high >= 0 && low >= 0) {
                // For "%C3" this is 12 * 16 + 3 = 195, the byte 0xC3.
                bytes += static_cast<char>(high * 16 + low);
                // Skips the two digits; the loop's own step passes the '%'. Decoded bytes are not
                // looked at again, so "%2541" becomes "%41" and not "A".
                i += 2;
                continue;
            }
        }
        bytes += word[i];
    }
    return bytes;
}

// A whole number from 1 to the largest limit, in digits only.
std::optional<std::int32_t> limitIn(std::string_view value)
{
    // Nine digits make at most 999999999, which fits the 32-bit number below, so the sum cannot
    // overflow before the range is checked. Leading zeros count towards the nine.
    if (value.empty() || value.size() > 9 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int32_t number = 0;
    for (char c : value)
        number = number * 10 + (c - '0');
    if (number < 1 || number > LargestLimit)
        return std::nullopt;
    return number;
}

// The parameters of a query, one at a time: its name and its value as written.
struct Parameter {
    // All three are views into the query's text and hold only as long as that text does.
    std::string_view pair;
    std::string_view name;
    std::string_view value;
};

// Takes the first parameter off query ("a=1&b=2" leaves "b=2").
Parameter nextParameter(std::string_view& query)
{
    // Without a '&' find gives npos, and the minimum turns that into the end of the query.
    const std::size_t end = std::min(query.find('&'), query.size());
    Parameter parameter;
    parameter.pair = query.substr(0, end);
    // Takes the '&' off as well; the minimum keeps the last parameter, which has none, from
    // removing past the end.
    query.remove_prefix(std::min(end + 1, query.size()));
    const std::size_t equals = parameter.pair.find('=');
    // Without a '=' the whole pair is the name and the value stays empty.
    parameter.name = parameter.pair.substr(0, equals);
    if (equals != std::string_view::npos)
        parameter.value = parameter.pair.substr(equals + 1);
    return parameter;
}

std::string_view withoutQuestionMark(std::string_view query)
{
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    return query;
}

// These are compared with folded names, so they must be in folded form themselves: lower case,
// without accents. They are also written into links as they are.
constexpr std::string_view OperationParameter = "muvelet";
constexpr std::string_view LimitParameter = "hatar";
constexpr std::string_view SoundParameter = "hang";
constexpr std::string_view PracticeParameter = "gyakorol";

}  // namespace

std::string FoldLinkWord(std::string_view word)
{
    // Decoding comes first because an accented letter may arrive as "%C3%A1"; only as two bytes
    // can it be found in the table.
    const std::string bytes = percentDecoded(word);
    std::string folded;
    folded.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (i + 1 < bytes.size()) {
            const auto letter = std::find_if(std::begin(AccentedLetters), std::end(AccentedLetters),
                                             [&](const Accented& a) { return a.lead == c && a.trail == bytes[i + 1]; });
            if (letter != std::end(AccentedLetters)) {
                folded += letter->plain;
                // Skips the letter's second byte, which would otherwise be copied after the plain
                // letter: "kivonás" must give "kivonas" with nothing in between.
                ++i;
                continue;
            }
        }
        folded += os::LowerAscii(c);
    }
    return folded;
}

std::optional<StartOperation> StartOperationNamed(std::string_view value)
{
    const std::string word = FoldLinkWord(value);
    if (word == "osszeadas")
        return StartOperation::Addition;
    if (word == "kivonas")
        return StartOperation::Subtraction;
    return std::nullopt;
}

std::string_view StartOperationName(StartOperation operation)
{
    // These words must stay among those StartOperationNamed accepts, or a written link would not
    // read back.
    return operation == StartOperation::Subtraction ? "kivonas" : "osszeadas";
}

std::optional<bool> SwitchNamed(std::string_view value)
{
    const std::string word = FoldLinkWord(value);
    // An empty result means the word was not understood, which differs from a false that was asked
    // for.
    if (word == "be" || word == "1" || word == "igen")
        return true;
    if (word == "ki" || word == "0" || word == "nem")
        return false;
    return std::nullopt;
}

StartRequest ParseStartLink(std::string_view query)
{
    query = withoutQuestionMark(query);
    StartRequest request;
    // Seen flags are kept apart from the settings because a first value that cannot be read still
    // counts: "hatar=abc&hatar=20" leaves the limit empty.
    bool operationSeen = false;
    bool limitSeen = false;
    bool soundSeen = false;
    bool practiceSeen = false;
    while (!query.empty()) {
        const Parameter parameter = nextParameter(query);
        const std::string name = FoldLinkWord(parameter.name);
        if (name == OperationParameter && !operationSeen) {
            operationSeen = true;
            request.operation = StartOperationNamed(parameter.value);
        } else if (name == LimitParameter && !limitSeen) {
            limitSeen = true;
            // Folding is used here for its percent-decoding: "%32%30" becomes "20" before the
            // digits are checked.
            request.limit = limitIn(FoldLinkWord(parameter.value));
        } else if (name == SoundParameter && !soundSeen) {
            soundSeen = true;
            request.sound = SwitchNamed(parameter.value);
        } else if (name == PracticeParameter && !practiceSeen) {
            practiceSeen = true;
            request.practice = SwitchNamed(parameter.value);
        }
    }
    return request;
}

std::string StartLinkFor(std::string_view query, const StartRequest& choice)
{
    query = withoutQuestionMark(query);
    std::string link;
    // The first pair gets the '?' and later ones a '&', so the link stays empty when nothing is
    // added.
    const auto add = [&link](std::string_view pair) {
        link += link.empty() ? '?' : '&';
        link += pair;
    };
    while (!query.empty()) {
        const Parameter parameter = nextParameter(query);
        const std::string name = FoldLinkWord(parameter.name);
        // Empty pairs, as in "a=1&&b=2", are dropped. The others are copied as written, not
        // folded, so their values keep their case and encoding. With a limit of 20,
        // "?x=1&Hatar=10&y=2" becomes "?x=1&y=2&hatar=20".
        if (!parameter.pair.empty() && name != OperationParameter && name != LimitParameter)
            add(parameter.pair);
    }
    if (choice.operation)
        add(std::string(OperationParameter) + "=" + std::string(StartOperationName(*choice.operation)));
    if (choice.limit)
        add(std::string(LimitParameter) + "=" + std::to_string(*choice.limit));
    return link;
}

}  // namespace platform
