// Writing a text to a file, byte for byte.
#pragma once

#include <string>

// Creates or truncates the file and writes content in chunks of at most
// 262,144 bytes. True when everything was written without an error.
bool SaveTextToFile(const std::string& fileName, const std::string& content);
