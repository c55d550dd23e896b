// Small steps on plain 8-bit text: trimming by a reader's own rule, and
// hexadecimal digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace os {

// Which characters a trim removes. Each reader keeps its own rule, the one of
// the format or the system it follows.
using TrimmedCharacter = bool (*)(char);

// Codes 0 to 32, every control character and the space: around registry
// commands, version texts and numbers read from text.
inline bool IsControlOrSpace(char c) { return static_cast<unsigned char>(c) <= 32; }
// The blanks around a line and its parts in desktop entries and MIME lists:
// space, tab, CR and LF.
inline bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// The blanks Windows trims around an INI file's names and values: those of a
// line, the vertical tab and form feed, and the end-of-file mark 0x1A.
inline bool IsIniBlank(char c) { return IsLineBlank(c) || c == '\v' || c == '\f' || c == '\x1a'; }

// The text without its leading and trailing characters that the rule removes.
std::string_view Trim(std::string_view text, TrimmedCharacter trimmed);

// Two upper-case hexadecimal digits, high digit first (14 gives "0E").
std::string ByteToHex(std::uint8_t value);

}  // namespace os
