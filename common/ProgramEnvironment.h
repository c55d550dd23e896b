// What the program learns about itself once at start-up, before any window
// exists: its folder, whether it is an installed copy, and where its settings
// file is read from and written to. main sets it from the running executable;
// a test sets its own (SetProgramEnvironment) and puts the previous one back.
#pragma once

#include "settings/SettingsPlace.h"

#include <string>

struct ProgramEnvironment {
    std::string programDir;      // the program's folder, with its trailing separator
    bool installedCopy = false;  // settings and pages then always go to the user's own folders
    SettingsPlace settings;      // the settings file's places
};

// The environment of the executable at executablePath, asked of the real file
// system and the user's folders.
ProgramEnvironment ProgramEnvironmentFor(const std::string& executablePath);

// The program's environment; empty paths until one is set.
const ProgramEnvironment& CurrentProgramEnvironment();
void SetProgramEnvironment(ProgramEnvironment environment);
// A copy that is not installed, whose settings file (read and written) is
// iniFileName and whose folder is programDir: what tests and tools use.
void SetProgramEnvironment(const std::string& iniFileName, const std::string& programDir);

// Short names for what the environment holds.
inline const std::string& IniFileName() { return CurrentProgramEnvironment().settings.writeTo; }
inline const std::string& IniReadFileName() { return CurrentProgramEnvironment().settings.readFrom; }
inline const std::string& ProgramDir() { return CurrentProgramEnvironment().programDir; }
inline bool InstalledCopy() { return CurrentProgramEnvironment().installedCopy; }
