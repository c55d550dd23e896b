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

// True when a file at path could be written: the file exists and is writable,
// or it does not exist and its folder is writable.
bool CanWriteFile(const std::string& path);

// Creates the folder and its parents; true when it exists afterwards.
bool EnsureDir(const std::string& path);

}  // namespace os
