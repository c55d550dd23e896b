#include "settings/IniText.h"

#include "platform/os/TextHelpers.h"

namespace ini {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

struct Line {
    std::size_t start = 0;     // offset of the content in the text
    std::string_view content;  // without its line end
    std::string_view end;      // "\r\n", "\r", "\n" or empty for an unterminated last line
};

// The lines of a text one after the other, without copying or collecting them,
// so that a huge file costs no more than one pass per lookup. The next CR and
// the next LF are each searched for only once the reader has passed the last
// one found, so every byte is looked at about twice, whatever the line ends.
class LineReader {
public:
    explicit LineReader(std::string_view text)
        : text_(text),
          next_(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0),
          nextLf_(text.find('\n', next_)),
          nextCr_(text.find('\r', next_))
    {
    }

    bool Next(Line& line)
    {
        if (next_ >= text_.size())
            return false;
        if (nextLf_ < next_)
            nextLf_ = text_.find('\n', next_);
        if (nextCr_ < next_)
            nextCr_ = text_.find('\r', next_);
        const std::size_t contentEnd = nextLf_ < nextCr_ ? nextLf_ : nextCr_;
        std::size_t lineEnd = text_.size();
        if (contentEnd != std::string_view::npos)
            lineEnd = contentEnd + (contentEnd == nextCr_ && nextLf_ == contentEnd + 1 ? 2 : 1);
        const std::size_t contentLength = (contentEnd == std::string_view::npos ? text_.size() : contentEnd) - next_;
        line = {next_, text_.substr(next_, contentLength), text_.substr(next_ + contentLength, lineEnd - next_ - contentLength)};
        next_ = lineEnd;
        return true;
    }

private:
    std::string_view text_;
    std::size_t next_;
    // Where the next LF and CR stand (npos: none); refreshed once passed.
    std::size_t nextLf_;
    std::size_t nextCr_;
};

// Names and values are trimmed as Windows trims them.
std::string_view trimmed(std::string_view text) { return os::Trim(text, os::IsIniBlank); }

// Names and values are read as far as a NUL byte, as Windows keeps them.
std::string_view untilNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// A line is a section header, a key line (with or without "=") or blank.
struct Parsed {
    enum Kind { header, key, blank } kind = blank;
    std::string_view spelling;  // the name as it stands, trimmed
    bool hasValue = false;      // key lines only
    std::string_view value;     // key lines only, trimmed

    std::string_view Name() const { return untilNul(spelling); }
};

Parsed parse(std::string_view content)
{
    const std::string_view text = trimmed(content);
    if (text.empty())
        return {};
    if (text.front() == '[') {
        const std::size_t close = text.rfind(']');
        if (close != std::string_view::npos)
            return {Parsed::header, trimmed(text.substr(1, close - 1)), false, {}};
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {Parsed::key, text, false, {}};
    return {Parsed::key, trimmed(text.substr(0, equals)), true, trimmed(text.substr(equals + 1))};
}

// Where key stands in section: the section's header, its last "key=value" line
// and the key's own line. Only the first matching section and key count.
struct Place {
    Line header;
    Line lastValue;
    Line key;
    Parsed keyLine;
    bool hasHeader = false;
    bool hasLastValue = false;
    bool hasKey = false;
    Line last;  // the text's last line
    bool hasLines = false;
    std::string_view firstEnd;  // the first line end of the text, if any
};

Place locate(std::string_view text, std::string_view section, std::string_view key)
{
    Place place;
    LineReader reader(text);
    Line line;
    bool inSection = false;
    while (reader.Next(line)) {
        place.last = line;
        place.hasLines = true;
        if (place.firstEnd.empty())
            place.firstEnd = line.end;
        const Parsed parsed = parse(line.content);
        if (parsed.kind == Parsed::header) {
            if (place.hasHeader) {
                inSection = false;
                // Nothing further matters once the section is behind and the first line end known.
                if (!place.firstEnd.empty())
                    break;
                continue;
            }
            if (os::SameIgnoringCase(parsed.Name(), section)) {
                place.header = line;
                place.hasHeader = inSection = true;
            }
        } else if (parsed.kind == Parsed::key && inSection) {
            if (parsed.hasValue) {
                place.lastValue = line;
                place.hasLastValue = true;
            }
            if (!place.hasKey && os::SameIgnoringCase(parsed.Name(), key)) {
                place.key = line;
                place.keyLine = parsed;
                place.hasKey = true;
            }
        }
    }
    return place;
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
    const Place place = locate(text, section, key);
    if (!place.hasKey || !place.keyLine.hasValue)
        return std::nullopt;
    return std::string(unquoted(untilNul(place.keyLine.value)));
}

IniTextChange IniTextChangeFor(std::string_view text, std::string_view section, std::string_view key,
                               std::string_view value, std::string_view newTextLineEnd)
{
    const Place place = locate(text, section, key);
    const std::string_view lineEnd = place.firstEnd.empty() ? newTextLineEnd : place.firstEnd;

    if (place.hasKey) {
        // The key keeps the spelling it has in the file; the line keeps its end.
        std::string line(place.keyLine.spelling);
        line += '=';
        line += value;
        return {place.key.start, place.key.content.size(), std::move(line)};
    }

    // A missing key goes after its section's last value, or right under its
    // header; a missing section goes to the end of the text.
    std::size_t offset = text.size();
    bool terminate = place.hasLines && place.last.end.empty();
    if (place.hasHeader) {
        const Line& after = place.hasLastValue ? place.lastValue : place.header;
        offset = after.start + after.content.size() + after.end.size();
        terminate = after.end.empty();  // only the text's last line lacks an end
    }
    std::string added;
    if (terminate)
        added += lineEnd;
    if (!place.hasHeader) {
        added += '[';
        added += section;
        added += ']';
        added += lineEnd;
    }
    added += key;
    added += '=';
    added += value;
    added += lineEnd;
    return {offset, 0, std::move(added)};
}

std::string IniTextWithValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value, std::string_view newTextLineEnd)
{
    const IniTextChange change = IniTextChangeFor(text, section, key, value, newTextLineEnd);
    std::string result;
    result.reserve(text.size() - change.length + change.replacement.size());
    result += text.substr(0, change.offset);
    result += change.replacement;
    result += text.substr(change.offset + change.length);
    return result;
}

}  // namespace ini
