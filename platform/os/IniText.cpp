/*
 * Text is cut into lines, each line is classed as a header, a key line or something else, and
 * locate turns the wanted section and key into line indexes. Both public functions go through
 * these same steps, so a write changes exactly the line that a read would take its value from. The
 * lines and parsed names are views into the caller's text and hold no copies; only the returned
 * strings own their bytes.
 */
#include "IniText.h"

#include <cstddef>
#include <vector>

namespace os {
namespace {

// The largest size_t, which no line index reaches, so comparing an index with an absent place is
// simply false and needs no test of its own.
constexpr std::size_t none = static_cast<std::size_t>(-1);

struct Line {
    std::string_view content;  // without its line end
    std::string_view end;      // "\r\n", "\n" or empty for an unterminated last line
};

// Joining content and end of all lines in order gives back the text byte for byte, which
// IniTextWithValue relies on. For example, "a=1\r\nb" gives "a=1" with "\r\n" and "b" with an
// empty end. Empty text gives no lines, and a final "\n" adds no empty line after it.
std::vector<Line> splitLines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        if (newline == std::string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        std::size_t contentEnd = newline;
        // The check against start keeps a "\n" at the very beginning of the text from reading the
        // byte before it.
        if (contentEnd > start && text[contentEnd - 1] == '\r')
            --contentEnd;
        lines.push_back({text.substr(start, contentEnd - start), text.substr(contentEnd, newline + 1 - contentEnd)});
        start = newline + 1;
    }
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Bytes outside A to Z compare exactly, whatever the locale, so accented letters must match in
// case.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

// A line is a section header, a key line or anything else (comments, blanks).
struct Parsed {
    enum Kind { header, key, other } kind = other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key lines only, trimmed
};

Parsed parse(std::string_view content)
{
    const std::string_view text = trimmed(content);
    if (!text.empty() && text.front() == '[') {
        // The last bracket closes the name, so "[a]b]" names "a]b" and text after the bracket is
        // ignored; without a closing bracket the rest of the line is the name.
        const std::size_t close = text.rfind(']');
        const std::size_t nameEnd = close == std::string_view::npos ? text.size() : close;
        return {Parsed::header, trimmed(text.substr(1, nameEnd - 1)), {}};
    }
    // The first "=" splits the line, so a value may hold more of them: "url = a=b" gives "url" and
    // "a=b".
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {};
    return {Parsed::key, trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1))};
}

// Where key stands in section: the section's header, its last key line and the
// key's own line, each `none` when absent. Only the first matching section counts.
struct Place {
    std::size_t header = none;
    std::size_t lastKey = none;
    std::size_t key = none;
};

Place locate(const std::vector<Line>& lines, std::string_view section, std::string_view key)
{
    Place place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Parsed line = parse(lines[i].content);
        if (line.kind == Parsed::header) {
            // The next header of any name ends the section, so a later section of the same name is
            // not searched.
            if (place.header != none)
                break;
            if (sameName(line.name, section))
                place.header = i;
        } else if (line.kind == Parsed::key && place.header != none) {
            // Moves on with each key line but not with blank ones, so an added key lands before
            // the blank lines that close the section.
            place.lastKey = i;
            if (place.key == none && sameName(line.name, key))
                place.key = i;
        }
    }
    return place;
}

std::string_view lineEndOf(const std::vector<Line>& lines, std::string_view fallback)
{
    for (const Line& line : lines)
        if (!line.end.empty())
            return line.end;
    return fallback;
}

// A value in one pair of matching quotes reads without them, as Windows reads it.
std::string_view unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::optional<std::string> IniTextValue(std::string_view text, std::string_view section, std::string_view key)
{
    const std::vector<Line> lines = splitLines(text);
    const Place place = locate(lines, section, key);
    if (place.key == none)
        return std::nullopt;
    // Quotes go after the blanks around them, so blanks inside the quotes survive.
    return std::string(unquoted(parse(lines[place.key].content).value));
}

// One of three cases applies: the key's line is rewritten, a key line is added inside the section,
// or a new section goes at the end. Adding y=2 to section A of "[A]\nx=1\n\n[B]\n" has lastKey 1
// and gives "[A]\nx=1\ny=2\n\n[B]\n".
std::string IniTextWithValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value, std::string_view newTextLineEnd)
{
    const std::vector<Line> lines = splitLines(text);
    const std::string_view lineEnd = lineEndOf(lines, newTextLineEnd);
    const Place place = locate(lines, section, key);

    const std::string keyLine = std::string(key) + "=" + std::string(value);
    std::size_t insertAfter = none;
    if (place.header != none && place.key == none)
        insertAfter = place.lastKey != none ? place.lastKey : place.header;

    std::string result;
    // The 8 covers the longest addition with CRLF: two brackets and three line ends of two bytes.
    result.reserve(text.size() + keyLine.size() + section.size() + 8);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == place.key) {
            // The key keeps the spelling it has in the file.
            result += parse(lines[i].content).name;
            result += "=";
            result += value;
        } else {
            result += lines[i].content;
        }
        result += lines[i].end;
        if (i == insertAfter) {
            // An unterminated last line is closed first, or the new key would run on from it.
            if (lines[i].end.empty())
                result += lineEnd;
            result += keyLine;
            result += lineEnd;
        }
    }
    // Empty text has no line to close, so the result starts directly with the header.
    if (place.header == none) {
        if (!lines.empty() && lines.back().end.empty())
            result += lineEnd;
        result += "[" + std::string(section) + "]";
        result += lineEnd;
        result += keyLine;
        result += lineEnd;
    }
    return result;
}

}  // namespace os
