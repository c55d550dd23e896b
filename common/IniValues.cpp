/*
 * Reads hand back the caller's default and writes do nothing, so a written value is not seen by a
 * later read.
 */
#include "IniValues.h"

// Placeholder until the settings file is in.
std::int32_t IniReadInteger(const std::string&, const std::string&, std::int32_t defaultValue) { return defaultValue; }
bool IniReadBool(const std::string&, const std::string&, bool defaultValue) { return defaultValue; }
void IniWriteInteger(const std::string&, const std::string&, std::int32_t) {}
void IniWriteBool(const std::string&, const std::string&, bool) {}
