// Where the settings file is read from and written to: rules on paths alone,
// asked of the file system through FileChecks.
#pragma once

#include <functional>
#include <string>

// The executable's path with the extension of its file name changed to ".ini"
// (appended when the file name has none; a '.' in a folder name does not count).
std::string IniFileNameFor(const std::string& executablePath);
// The folder part of a path, ending with the separator; empty for a bare name.
std::string ProgramDirFor(const std::string& executablePath);

// What the file system allows with a path; the program asks the real one,
// tests give their own answers.
struct FileChecks {
    std::function<bool(const std::string&)> exists;    // something lies at the path
    std::function<bool(const std::string&)> canRead;   // a file there opens for reading
    std::function<bool(const std::string&)> canWrite;  // a save there would succeed
    // Makes the folder (and those above it) unless it is there; true when it is.
    std::function<bool(const std::string&)> makeFolder = [](const std::string&) { return true; };
};

struct SettingsPlace {
    std::string readFrom;  // the file the settings are read from at start
    std::string writeTo;   // the file the settings are saved to at close
};

// A copy run where it was built or unpacked keeps its settings beside itself
// (IniFileNameFor) when a save there would succeed. Otherwise, and always for
// an installed copy, they are saved in userConfigDir (which ends with its
// separator) under the same file name; they are read from there once that file
// exists, and until then from a readable file beside the program, such as one
// a teacher put there. Without a user folder both stay beside the program.
SettingsPlace ChooseSettingsPlace(const std::string& executablePath, bool installedCopy,
                                  const std::string& userConfigDir, const FileChecks& checks);

// The journal's file, named from the settings file beside which it lives: the
// file name's extension becomes "-naplo.csv" ("a/Plusszo.ini" gives
// "a/Plusszo-naplo.csv"; a name without one gets it appended).
std::string JournalFileNameFor(const std::string& settingsFile);
// Where the journal is kept: beside the file the settings are saved to, so
// by the same rule (beside a copy run from its own folder when it can write
// there, else in the user's folder, which the first append makes when it is
// missing).
std::string ChooseJournalPlace(const SettingsPlace& settings);

// Where a page the program writes to show it (fileName) goes: beside the
// program (in programDir, ending with its separator) when a copy run from its
// own folder can write there, as its settings would be; otherwise, and always
// for an installed copy, in userDataDir, made when missing, so the page shown
// is never missing or out of date. Without a user folder to write to: beside
// the program, or nowhere (empty) for an installed copy.
std::string ChoosePagePlace(const std::string& programDir, const std::string& fileName, bool installedCopy,
                            std::string userDataDir, const FileChecks& checks);

// The checks against the real file system.
FileChecks RealFileChecks();
