// The product version text of a file's version information.
#pragma once

#include <string>

// The "ProductVersion" string of the file's first translation, trimmed; an
// empty text when the file has no readable version information.
std::string GetVersionString(const std::string& fileName);
