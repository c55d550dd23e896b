// The INI profile functions: one value of an INI file on the disk per call. The
// file is 8-bit text with CRLF or LF line ends; each call reads it afresh and
// holds nothing open afterwards.
#pragma once

#include <optional>
#include <string>

namespace os {

// The value with surrounding blanks removed, or nothing when the file, the
// section or the key is missing or the file cannot be read.
std::optional<std::string> IniReadString(const std::string& path, const std::string& section, const std::string& key);

// Sets the value, creating the file, the section and the key as needed and
// keeping every other line of an existing file as it was. False when the file
// could not be written; the previous file then stays whole.
bool IniWriteString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value);

}  // namespace os
