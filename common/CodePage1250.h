// Code page 1250 (Windows' Central European code page), in which the
// program's texts and pages are stored. Qt decodes it with ICU on Linux; its
// Windows build has no ICU and knows only the Unicode encodings and Latin-1,
// so the program carries the table itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The UTF-16 text of code page 1250 bytes; the five bytes the code page leaves
// unassigned (0x81, 0x83, 0x88, 0x90, 0x98) become U+FFFD.
std::u16string FromCodePage1250(std::string_view bytes);

// The code page 1250 bytes of a UTF-16 text; nothing when a character has no
// place in the code page.
std::optional<std::string> ToCodePage1250(std::u16string_view text);
