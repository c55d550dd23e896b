// The encodings a settings file may be in, told apart as Windows' profile
// functions tell them: a file that begins with a UTF-16 byte-order mark (little
// or big endian) is UTF-16 text and is written back as UTF-16 with its mark;
// every other file is 8-bit text, a UTF-8 byte-order mark included.
#pragma once

#include <string>
#include <string_view>

namespace ini {

enum class IniEncoding { EightBit, Utf16LittleEndian, Utf16BigEndian };

IniEncoding DetectIniEncoding(std::string_view bytes);

// The text that the INI code works on: an 8-bit file's bytes as they are; a
// UTF-16 file's text, without its mark, as UTF-8. Whatever UTF-16 holds comes
// back unchanged from EncodeIniText: an unpaired surrogate is carried as the
// three bytes UTF-8 would give its number, and a last odd byte stands for the
// character of that number.
std::string DecodeIniText(std::string_view bytes, IniEncoding encoding);

// The bytes of a file in encoding that holds text (as DecodeIniText gives it),
// with the byte-order mark first for UTF-16. In a UTF-16 file a byte that is
// not part of a UTF-8 sequence stands for the character of that number.
std::string EncodeIniText(std::string_view text, IniEncoding encoding);

}  // namespace ini
