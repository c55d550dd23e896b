// Program-wide values set once at start-up, before any window exists.
#pragma once

#include <cstdint>
#include <string>

// The settings file's full path and the program's folder (with its trailing
// separator). Valid after InitProgramEnvironment; read-only afterwards.
const std::string& IniFileName();
const std::string& ProgramDir();

// The file the settings are read from: IniFileName, or a readable file beside
// the program while the settings are saved in the user's folder and no file
// has been saved there yet.
const std::string& IniReadFileName();

// True for an installed copy, which keeps its settings and pages in the user's
// own folders whoever runs it.
bool InstalledCopy();

// The executable's path with the extension of its file name changed to ".ini"
// (appended when the file name has none; a '.' in a folder name does not count).
std::string IniFileNameFor(const std::string& executablePath);
// The folder part of the executable's path, ending with the separator.
std::string ProgramDirFor(const std::string& executablePath);

// Module start-up: seed the program's random generator and set IniFileName and
// ProgramDir from the running executable.
void InitProgramEnvironment(const std::string& executablePath, std::uint32_t seed);

// For tests: point the settings file (read and written) and the program folder
// elsewhere, as a copy that is not installed.
void SetProgramEnvironment(const std::string& iniFileName, const std::string& programDir);
