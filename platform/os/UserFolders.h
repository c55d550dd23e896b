// Per-user folders for what an installed copy cannot write beside itself.
#pragma once

#include <string>

namespace os {

// This program's folder for settings: $XDG_CONFIG_HOME/<program> (default
// ~/.config/<program>) on Linux, %APPDATA%\<program> on Windows. Ends with the
// separator. Not created here.
std::string UserConfigDir(const std::string& program);

// This program's folder for data files (the help pages): $XDG_DATA_HOME/<program>
// (default ~/.local/share/<program>) on Linux, %APPDATA%\<program> on Windows.
std::string UserDataDir(const std::string& program);

// Why a file at path cannot be saved, in the system's words ("Permission
// denied", "No space left on device", "Not a directory"), or an empty text
// when it can. Asked of the file system itself, not of access rights alone: a
// new file is created in the folder, written and removed, and a file
// already at path must open for writing; on Linux the save's own way is gone
// (see ReplaceProblem), down to whether the rename over what stands at path,
// a link someone else planted in a shared folder, would be allowed. The
// folder is not created here.
std::string WriteProblem(const std::string& path);

// True when WriteProblem finds nothing in the way.
bool CanWriteFile(const std::string& path);

// True when a regular file at path opens for reading.
bool CanReadFile(const std::string& path);

// Creates the folder and its parents; true when it exists afterwards.
bool EnsureDir(const std::string& path);
// The same, with the system's words for what went wrong, or an empty text.
std::string CreateDirProblem(const std::string& path);

}  // namespace os
