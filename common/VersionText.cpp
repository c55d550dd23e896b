#include "VersionText.h"

// Placeholder until version information is read.
std::string GetVersionString(const std::string&) { return std::string(); }
