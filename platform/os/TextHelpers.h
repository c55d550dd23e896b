// Small steps on plain 8-bit text: trimming by a reader's own rule, ASCII
// letter case, hexadecimal digits and the folder part of a path.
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
// The blanks around a line: space, tab, CR and LF.
inline bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// The blanks Windows trims around an INI file's names and values: those of a
// line, the vertical tab and form feed, and the end-of-file mark 0x1A.
inline bool IsIniBlank(char c) { return IsLineBlank(c) || c == '\v' || c == '\f' || c == '\x1a'; }

// The text without its leading and trailing characters that the rule removes.
std::string_view Trim(std::string_view text, TrimmedCharacter trimmed);

// The letter in lower case, A to Z only: names of files, keys and commands
// compare so, whatever the user's locale.
inline char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when a and b differ at most in the letter case of A to Z.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// True when text begins with prefix, letter case of A to Z aside.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

// Two upper-case hexadecimal digits, high digit first (14 gives "0E").
std::string ByteToHex(std::uint8_t value);

// The folder of a file's path, with its last separator ('/', on Windows '\'
// as well): "a/b.ini" gives "a/", "/b" gives "/", "C:\b" gives "C:\", and a
// bare name the current folder ("./", on Windows ".\").
std::string FolderOf(std::string_view path);

}  // namespace os
