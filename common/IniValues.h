// One value at a time from or to the settings file. Each call reads the file
// afresh and keeps nothing open between calls.
#pragma once

#include <cstdint>
#include <string>

// Integers: decimal with an optional sign, "0x"/"0X" or "$" hexadecimal; missing,
// unreadable or outside the signed 32-bit range gives the default.
std::int32_t IniReadInteger(const std::string& section, const std::string& key, std::int32_t defaultValue);
// True when the stored integer (default 1/0 for true/false) is not 0.
bool IniReadBool(const std::string& section, const std::string& key, bool defaultValue);

// Throw std::runtime_error("Unable to write to <settings file path>") when the
// file cannot be written; the previous file then stays whole.
void IniWriteInteger(const std::string& section, const std::string& key, std::int32_t value);
void IniWriteBool(const std::string& section, const std::string& key, bool value);
