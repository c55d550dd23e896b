// The registry as a Linux desktop can answer it: the web-page command key is
// the Exec line of the desktop's default web browser, chosen the way the
// desktop itself chooses (mimeapps.list files in the XDG folders).
#pragma once

#include "Registry.h"

#include <string>
#include <vector>

namespace os {

// The XDG base folders, most important first within each list.
struct XdgFolders {
    std::string configHome;               // $XDG_CONFIG_HOME, default ~/.config
    std::vector<std::string> configDirs;  // $XDG_CONFIG_DIRS, default /etc/xdg
    std::string dataHome;                 // $XDG_DATA_HOME, default ~/.local/share
    std::vector<std::string> dataDirs;    // $XDG_DATA_DIRS, default /usr/local/share:/usr/share
    std::vector<std::string> desktops;    // $XDG_CURRENT_DESKTOP, lower-case, for <desktop>-mimeapps.list

    static XdgFolders FromEnvironment();
};

class DesktopRegistry final : public MachineRegistry {
public:
    explicit DesktopRegistry(XdgFolders folders);

    // Answers only kWebPageCommandKey (letter case ignored, as the registry
    // does): the Exec value of the default application for
    // x-scheme-handler/http, or else for text/html. Every other key, and a
    // desktop without such a default, is a key that does not exist.
    std::optional<std::string> ReadDefaultValue(const std::string& keyPath) const override;

private:
    std::vector<std::string> MimeAppsLists() const;
    std::string FindDesktopFile(const std::string& desktopId) const;
    std::string DefaultDesktopFile(const std::string& mimeType) const;

    XdgFolders folders_;
};

}  // namespace os
