#include "DesktopRegistry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace os {
namespace {

constexpr const char* kBrowserMimeTypes[] = {"x-scheme-handler/http", "text/html"};

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::vector<std::string> SplitList(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Trim(const std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool IsRegularFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The escapes a desktop-entry string value may hold: \s \n \t \r \\.
std::string Unescape(const std::string& value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's': text += ' '; break;
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        case '\\': text += '\\'; break;
        default: text += '\\'; text += value[i]; break;
        }
    }
    return text;
}

// The value of key in [group] of a desktop-style key file (mimeapps.list, a
// .desktop entry); nothing when the file, the group or the key is missing.
std::optional<std::string> ReadKeyFileValue(const std::string& path, const std::string& group, const std::string& key)
{
    std::ifstream file(path);
    std::string line;
    bool inGroup = false;
    while (std::getline(file, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            inGroup = line == "[" + group + "]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inGroup && equals != std::string::npos && Trim(line.substr(0, equals)) == key)
            return Trim(line.substr(equals + 1));
    }
    return std::nullopt;
}

}  // namespace

XdgFolders XdgFolders::FromEnvironment()
{
    const std::string home = Environment("HOME");
    const auto orDefault = [](std::string value, const std::string& fallback) { return value.empty() ? fallback : value; };

    XdgFolders folders;
    folders.configHome = orDefault(Environment("XDG_CONFIG_HOME"), home.empty() ? std::string() : home + "/.config");
    folders.configDirs = SplitList(orDefault(Environment("XDG_CONFIG_DIRS"), "/etc/xdg"), ':');
    folders.dataHome = orDefault(Environment("XDG_DATA_HOME"), home.empty() ? std::string() : home + "/.local/share");
    folders.dataDirs = SplitList(orDefault(Environment("XDG_DATA_DIRS"), "/usr/local/share:/usr/share"), ':');
    for (const std::string& desktop : SplitList(Environment("XDG_CURRENT_DESKTOP"), ':'))
        folders.desktops.push_back(LowerAscii(desktop));
    return folders;
}

DesktopRegistry::DesktopRegistry(XdgFolders folders) : folders_(std::move(folders)) {}

std::optional<std::string> DesktopRegistry::ReadDefaultValue(const std::string& keyPath) const
{
    if (LowerAscii(keyPath) != LowerAscii(kWebPageCommandKey))
        return std::nullopt;
    for (const char* mimeType : kBrowserMimeTypes) {
        const std::string desktopFile = DefaultDesktopFile(mimeType);
        if (desktopFile.empty())
            continue;
        const auto exec = ReadKeyFileValue(desktopFile, "Desktop Entry", "Exec");
        if (!exec)
            return std::nullopt;
        return Unescape(*exec);
    }
    return std::nullopt;
}

// In the order the desktop reads them: per folder, the desktop-specific list
// before the common one; user configuration, system configuration, user data,
// system data.
std::vector<std::string> DesktopRegistry::MimeAppsLists() const
{
    std::vector<std::string> folders;
    folders.push_back(folders_.configHome);
    folders.insert(folders.end(), folders_.configDirs.begin(), folders_.configDirs.end());
    if (!folders_.dataHome.empty())
        folders.push_back(folders_.dataHome + "/applications");
    for (const std::string& dataDir : folders_.dataDirs)
        folders.push_back(dataDir + "/applications");

    std::vector<std::string> lists;
    for (const std::string& folder : folders) {
        if (folder.empty())
            continue;
        for (const std::string& desktop : folders_.desktops)
            lists.push_back(folder + "/" + desktop + "-mimeapps.list");
        lists.push_back(folder + "/mimeapps.list");
    }
    return lists;
}

std::string DesktopRegistry::FindDesktopFile(const std::string& desktopId) const
{
    if (desktopId.find('/') != std::string::npos)
        return {};
    std::vector<std::string> dataFolders;
    if (!folders_.dataHome.empty())
        dataFolders.push_back(folders_.dataHome);
    dataFolders.insert(dataFolders.end(), folders_.dataDirs.begin(), folders_.dataDirs.end());
    for (const std::string& folder : dataFolders) {
        const std::string path = folder + "/applications/" + desktopId;
        if (IsRegularFile(path))
            return path;
    }
    return {};
}

// The first installed entry of the first list that names one for mimeType.
std::string DesktopRegistry::DefaultDesktopFile(const std::string& mimeType) const
{
    for (const std::string& list : MimeAppsLists()) {
        const auto entries = ReadKeyFileValue(list, "Default Applications", mimeType);
        if (!entries)
            continue;
        for (const std::string& entry : SplitList(*entries, ';')) {
            const std::string path = FindDesktopFile(Trim(entry));
            if (!path.empty())
                return path;
        }
    }
    return {};
}

}  // namespace os
