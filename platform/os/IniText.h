// Reading and changing one value in the text of an INI file, the way the Windows
// profile functions treat it: "[section]" lines open sections, "key=value" lines
// hold values, section and key names match without regard to ASCII letter case,
// and the first matching section and key count.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace os {

// The value of key in section with surrounding blanks removed, or nothing when
// the section or the key is missing.
std::optional<std::string> IniTextValue(std::string_view text, std::string_view section, std::string_view key);

// The text with key in section set to value. An existing key changes where it
// stands; a missing key goes after the last key line of its section, a missing
// section to the end. Every other line keeps its bytes and its line end; new
// lines take the text's own line end, or newTextLineEnd when it has none yet.
std::string IniTextWithValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value, std::string_view newTextLineEnd);

}  // namespace os
