// The registry as a Linux desktop can answer it: the web-page command key is
// the command that opens a web address the way the desktop opens it: xdg-open
// when it is installed, else the default web browser's desktop entry, chosen
// the way the desktop itself chooses (mimeapps.list files, the mimeinfo.cache
// of the installed entries, the x-www-browser alternative).
#pragma once

#include "platform/os/Registry.h"

#include <string>
#include <vector>

namespace os {

// The XDG base folders, most important first within each list, and the
// program search path. Only absolute folders count: a relative one would pick
// files out of whatever the current folder happens to be.
struct XdgFolders {
    std::string configHome;                // $XDG_CONFIG_HOME, default ~/.config
    std::vector<std::string> configDirs;   // $XDG_CONFIG_DIRS, default /etc/xdg
    std::string dataHome;                  // $XDG_DATA_HOME, default ~/.local/share
    std::vector<std::string> dataDirs;     // $XDG_DATA_DIRS, default /usr/local/share:/usr/share
    std::vector<std::string> desktops;     // $XDG_CURRENT_DESKTOP, lower-case, for <desktop>-mimeapps.list
    std::vector<std::string> programPath;  // $PATH, where xdg-open and x-www-browser are looked for

    static XdgFolders FromEnvironment();
};

// The words of a desktop entry's Exec value (already read as a string value,
// its \s \n \t \r \\ escapes resolved), split and unquoted as freedesktop.org's
// desktop entry format has it: blanks separate words, double quotes group them,
// and inside quotes a backslash escapes ", `, $ and \. Nothing when a quote is
// not closed.
std::optional<std::vector<std::string>> SplitExecValue(const std::string& exec);

// What an entry's field codes stand for when it opens one address.
struct FieldValues {
    std::string address;      // %u %U %f %F
    std::string icon;         // %i gives --icon <icon>, or nothing without an icon
    std::string name;         // %c
    std::string desktopFile;  // %k
};

// The command line of an Exec value for one address: field codes expanded,
// "%%" a percent sign, the deprecated codes dropped; the address added at the
// end when no code asks for it. A code inside a longer argument that holds a
// shell's special characters (the command of "sh -c", say) gives its value
// quoted for the shell as one literal word (see ShellText.h). Nothing when the
// value cannot be split, holds a code the desktop entry format does not know,
// or puts a code where a shell's reading of it cannot be made safe.
std::optional<std::vector<std::string>> ExpandExecValue(const std::string& exec, const FieldValues& values);

class DesktopRegistry final : public MachineRegistry {
public:
    explicit DesktopRegistry(XdgFolders folders);

    // Answers only kWebPageCommandKey (letter case ignored, as the registry
    // does): the web-page command as one line, the program in quotes first and
    // "%1" where the address goes. Every other key, and a desktop without any
    // web-page program, is a key that does not exist.
    std::optional<std::string> ReadDefaultValue(const std::string& keyPath) const override;

    // The program and arguments that open this address, for kWebPageCommandKey.
    std::optional<std::vector<std::string>> CommandWords(const std::string& keyPath,
                                                         const std::string& document) const override;

    // The command that opens address, program first: xdg-open from the program
    // path; else the desktop entry chosen for the address's scheme,
    // x-scheme-handler/http or text/html; else x-www-browser from the program
    // path.
    std::optional<std::vector<std::string>> WebPageCommand(const std::string& address) const;

private:
    std::vector<std::string> MimeAppsLists() const;
    std::string FindDesktopFile(const std::string& desktopId) const;
    std::string FindProgram(const std::string& name) const;
    std::vector<std::string> BrowserCandidates(const std::vector<std::string>& mimeTypes) const;
    std::optional<std::vector<std::string>> EntryCommand(const std::string& desktopFile, const std::string& address) const;

    XdgFolders folders_;
};

}  // namespace os
