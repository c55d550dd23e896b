// The journal's file on the desktop: lines appended at its end through a file
// opened for appending, so that an append never reads or rewrites what the
// file already holds, and a program killed while it writes loses at most the
// line it was writing.
#pragma once

#include <string>
#include <string_view>

namespace os {

// Appends line at the end of the file at path, with one write: after start
// when the file is new or empty, after a "\n" when its last byte is not one
// (the end of a line cut short by a killed or failed append, so the new line
// never joins it). The file's folder is made when missing. False when the
// line could not be stored whole, with the system's words for why in reason.
bool AppendToFile(const std::string& path, std::string_view start, std::string_view line, std::string& reason);

// Everything the file holds; empty when there is no file or it cannot be read.
std::string ReadWholeFileAt(const std::string& path);

// Empties the file (a missing file is empty already); false with the system's
// words in reason when it stays as it was.
bool EmptyFile(const std::string& path, std::string& reason);

}  // namespace os
