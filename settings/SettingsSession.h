// One load or one save of the settings file: the file is read once when the
// session opens, reads and writes go to that copy in memory, and Commit()
// replaces the file once with all of them. A session that ends without
// Commit() writes nothing.
#pragma once

#include "settings/IniFile.h"

#include <cstdint>
#include <optional>
#include <string>

// Why a save failed: the message the error box shows ("Unable to write to
// <settings file path>") and, apart, the system's text for the cause, for a
// message that wants to say why.
struct SettingsWriteError {
    std::string path;
    std::string reason;

    std::string Message() const { return "Unable to write to " + path; }
};

class SettingsSession {
public:
    // Opens the session on the settings file at path; a missing file reads
    // as an empty one.
    explicit SettingsSession(std::string path);

    // Integers: decimal with an optional sign, "0x"/"0X" or "$" hexadecimal;
    // missing, unreadable or outside the signed 32-bit range gives the default.
    std::int32_t ReadInteger(const std::string& section, const std::string& key, std::int32_t defaultValue) const;
    // True when the stored integer (default 1/0 for true/false) is not 0.
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

    // Whether the file holds the key at all (whatever its value).
    bool Holds(const std::string& section, const std::string& key) const;

    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    // Replaces the file with every value at once, making its folder first when
    // it is missing (a per-user folder before the first save). Nothing when
    // saved; otherwise the error, and the previous file stays whole.
    std::optional<SettingsWriteError> Commit() const;

private:
    ini::IniFileEdit edit_;
};

// The cause given when the folder of the settings file cannot be made: that
// folder, then the system's words for why (problem).
std::string FolderNotCreatedReason(const std::string& folder, const std::string& problem);
