// The new file that a whole-file write (NewFileBeside) puts beside its target
// before renaming it over the target: made exclusively under a name no one
// can take ahead, marked as in use while its write runs, and swept away by
// the next write when a killed one left it behind.
#pragma once

#include <string>
#include <string_view>

namespace os {

#ifdef _WIN32
using FileHandle = void*;
inline const FileHandle noFile = nullptr;
#else
using FileHandle = int;
inline constexpr FileHandle noFile = -1;
#endif

// Removes the temporary files of target (".<name>.<16 hex digits>.tmp", and
// ".new" as older page writes named them) that no running write holds: on
// Linux one whose lock can be taken, on Windows one not written for a minute.
// Only this user's own regular files are touched.
void RemoveStaleTemporaries(const std::string& target);

// Creates a new temporary file beside target, exclusively, under a random name,
// and holds it as in use until it is closed; its name goes to temporary. noFile
// with the system's error set (errno, GetLastError) when none could be made.
FileHandle CreateTemporaryBeside(const std::string& target, std::string& temporary);

// Writes all of bytes, retrying short writes and interrupted ones; false with
// the system's error set when a write fails or stores nothing.
bool WriteAll(FileHandle file, std::string_view bytes);

}  // namespace os
