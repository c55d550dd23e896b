// One value at a time from or to the settings file. Outside a session each call
// reads the file afresh (and a write replaces it); inside an IniSettingsSession
// every call works on the session's one copy of the file.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// Integers: decimal with an optional sign, "0x"/"0X" or "$" hexadecimal; missing,
// unreadable or outside the signed 32-bit range gives the default.
std::int32_t IniReadInteger(const std::string& section, const std::string& key, std::int32_t defaultValue);
// True when the stored integer (default 1/0 for true/false) is not 0.
bool IniReadBool(const std::string& section, const std::string& key, bool defaultValue);

// Outside a session these throw SettingsWriteError when the file cannot be
// written, and the previous file then stays whole.
void IniWriteInteger(const std::string& section, const std::string& key, std::int32_t value);
void IniWriteBool(const std::string& section, const std::string& key, bool value);

// "Unable to write to <settings file path>", with the system's text for the
// cause apart, for a message that wants to say why.
class SettingsWriteError : public std::runtime_error {
public:
    SettingsWriteError(const std::string& path, std::string reason);
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

// The cause given when the folder of the settings file cannot be made: that
// folder, then the system's words for why (problem).
std::string FolderNotCreatedReason(const std::string& folder, const std::string& problem);

namespace os {
class IniFileEdit;
}

// One load or one save of the settings: the file is read once when the session
// opens, reads and writes go to that copy, and Commit() replaces the file once
// with all of them, or throws SettingsWriteError and writes nothing. A session
// that ends without Commit() writes nothing. Sessions do not nest: one opened
// inside another joins it.
class IniSettingsSession {
public:
    // A load reads the file the settings are read from; a save starts from the
    // file they are written to (the two differ while a file beside a read-only
    // program is read and the user's own does not exist yet).
    enum class Use { Load, Save };
    explicit IniSettingsSession(Use use = Use::Save);
    ~IniSettingsSession();
    IniSettingsSession(const IniSettingsSession&) = delete;
    IniSettingsSession& operator=(const IniSettingsSession&) = delete;

    void Commit();

private:
    std::unique_ptr<os::IniFileEdit> edit_;  // empty when joined to an outer session
};
