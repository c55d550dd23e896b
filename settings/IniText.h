// Reading and changing one value in the text of an INI file, the way the Windows
// profile functions read it:
// - a UTF-8 byte-order mark at the very start is skipped;
// - every CR, LF and CRLF ends a line;
// - blanks (space, tab, CR, LF, vertical tab, form feed and Ctrl-Z) around a
//   line, a name and a value do not count;
// - a line that begins with "[" and holds a "]" opens a section named by what
//   lies between the "[" and the last "]"; any other non-blank line is a key,
//   with the value after its first "=" or, without one, no value at all;
// - names and values end at a NUL byte; a value in one pair of matching quotes
//   reads without them;
// - section and key names match without regard to ASCII letter case, and only
//   the first matching section and the first matching key in it count.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ini {

// The value of key in section, or nothing when the section or the key is
// missing or the key's line has no "=".
std::optional<std::string> IniTextValue(std::string_view text, std::string_view section, std::string_view key);

// One change to a text: length bytes from offset become replacement.
struct IniTextChange {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string replacement;
};

// What sets key in section to value. An existing key changes where it stands
// and keeps its spelling; a missing key goes after the last "key=value" line of
// its section (or right under its header), a missing section to the end. Every
// other line keeps its bytes and its line end; new lines take the text's first
// line end, or newTextLineEnd when it has none yet.
IniTextChange IniTextChangeFor(std::string_view text, std::string_view section, std::string_view key,
                               std::string_view value, std::string_view newTextLineEnd);

// The text with the change made.
std::string IniTextWithValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value, std::string_view newTextLineEnd);

}  // namespace ini
