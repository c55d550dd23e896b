#include "platform/os/DesktopRegistry.h"

#include "platform/os/ShellText.h"
#include "platform/os/TextHelpers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

namespace os {
namespace {

constexpr const char* kBrowserMimeTypes[] = {"x-scheme-handler/http", "text/html"};
// Where the address goes in the one-line form of the command.
constexpr char kAddressPlaceholder[] = "%1";

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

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

// The absolute folders of a colon-separated list; the fallback's when it has none.
std::vector<std::string> AbsoluteFolders(const std::string& list, const std::string& fallback)
{
    std::vector<std::string> folders;
    for (const std::string& folder : SplitList(list, ':'))
        if (IsAbsolute(folder))
            folders.push_back(folder);
    return folders.empty() ? SplitList(fallback, ':') : folders;
}

// Desktop entries and MIME lists trim the blanks of a line.
std::string TrimLine(std::string_view text) { return std::string(Trim(text, IsLineBlank)); }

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

bool IsProgramFile(const std::string& path)
{
    using std::filesystem::perms;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::is_regular_file(status)
        && (status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none;
}

// The URL scheme of an address ("https" of "https://..."), lower-case; empty
// when it has none.
std::string SchemeOf(const std::string& address)
{
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos || colon == 0)
        return {};
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = address[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && (i == 0 || !(digit || c == '+' || c == '-' || c == '.')))
            return {};
    }
    return LowerAscii(address.substr(0, colon));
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

// The value of key in [group] of a desktop-style key file (mimeapps.list,
// mimeinfo.cache, a .desktop entry); nothing when the file, the group or the
// key is missing.
std::optional<std::string> ReadKeyFileValue(const std::string& path, const std::string& group, const std::string& key)
{
    std::ifstream file(path);
    std::string line;
    bool inGroup = false;
    while (std::getline(file, line)) {
        line = TrimLine(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            inGroup = line == "[" + group + "]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inGroup && equals != std::string::npos && TrimLine(line.substr(0, equals)) == key)
            return TrimLine(line.substr(equals + 1));
    }
    return std::nullopt;
}

// The word with its field codes taken out ("%%" stays, as the percent sign it
// stands for).
std::string WithoutFieldCodes(const std::string& word)
{
    std::string text;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%' || i + 1 == word.size())
            text += word[i];
        else if (word[++i] == '%')
            text += '%';
    }
    return text;
}

// A word of the one-line command: quoted when blanks would split it.
std::string CommandLineWord(const std::string& word)
{
    return word.empty() || word.find_first_of(" \t") != std::string::npos ? "\"" + word + "\"" : word;
}

}  // namespace

XdgFolders XdgFolders::FromEnvironment()
{
    std::string home = Environment("HOME");
    if (!IsAbsolute(home))
        home.clear();
    const auto folderOr = [](const std::string& value, const std::string& fallback) {
        return IsAbsolute(value) ? value : fallback;
    };

    XdgFolders folders;
    folders.configHome = folderOr(Environment("XDG_CONFIG_HOME"), home.empty() ? std::string() : home + "/.config");
    folders.configDirs = AbsoluteFolders(Environment("XDG_CONFIG_DIRS"), "/etc/xdg");
    folders.dataHome = folderOr(Environment("XDG_DATA_HOME"), home.empty() ? std::string() : home + "/.local/share");
    folders.dataDirs = AbsoluteFolders(Environment("XDG_DATA_DIRS"), "/usr/local/share:/usr/share");
    for (const std::string& desktop : SplitList(Environment("XDG_CURRENT_DESKTOP"), ':'))
        folders.desktops.push_back(LowerAscii(desktop));
    // Unlike a shell, no empty or relative entry stands for the current folder.
    const char* path = std::getenv("PATH");
    for (const std::string& folder : SplitList(path ? path : "/usr/local/bin:/usr/bin:/bin", ':'))
        if (IsAbsolute(folder))
            folders.programPath.push_back(folder);
    return folders;
}

std::optional<std::vector<std::string>> SplitExecValue(const std::string& exec)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < exec.size() && std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos) {
                word += exec[++i];
            } else {
                word += c;
            }
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord)
                words.push_back(std::exchange(word, std::string()));
            inWord = false;
        } else if (c == '"') {
            quoted = inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words.push_back(word);
    return words;
}

std::optional<std::vector<std::string>> ExpandExecValue(const std::string& exec, const FieldValues& values)
{
    // The words are unquoted first and the codes expanded in each word, so an
    // address full of blanks and quotes stays one word.
    const std::optional<std::vector<std::string>> words = SplitExecValue(exec);
    if (!words || words->empty())
        return std::nullopt;

    std::vector<std::string> expanded;
    bool addressGiven = false;
    for (const std::string& word : *words) {
        // A code inside a longer argument that holds a shell's special
        // characters (the format leaves such codes open) is taken to be read
        // by a shell, as the command of "sh -c" is: its value goes in quoted
        // for the shell, or the line is refused where it cannot be.
        const bool shellText = HoldsShellCharacters(WithoutFieldCodes(word));
        ShellTextBuilder shell;
        std::string text;
        const auto appendText = [&](char c) { shellText ? shell.AppendText(c) : void(text += c); };
        const auto appendValue = [&](const std::string& value) {
            return shellText ? shell.AppendValue(value) : (text += value, true);
        };
        bool keep = true;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (word[i] != '%' || i + 1 == word.size()) {
                appendText(word[i]);
                continue;
            }
            const char code = word[++i];
            bool placed = true;
            switch (code) {
            case '%': appendText('%'); break;
            case 'u': case 'U': case 'f': case 'F':
                placed = appendValue(values.address);
                addressGiven = true;
                break;
            case 'c': placed = appendValue(values.name); break;
            case 'k': placed = appendValue(values.desktopFile); break;
            case 'i':
                // Stands alone as two words, or for nothing without an icon.
                if (word != "%i")
                    return std::nullopt;
                if (!values.icon.empty()) {
                    expanded.push_back("--icon");
                    text = values.icon;
                } else {
                    keep = false;
                }
                break;
            case 'd': case 'D': case 'n': case 'N': case 'v': case 'm':
                // Deprecated: removed, and a word that was only the code goes with it.
                if (word.size() == 2)
                    keep = false;
                break;
            default:
                return std::nullopt;
            }
            if (!placed)
                return std::nullopt;
        }
        if (keep)
            expanded.push_back(shellText ? shell.Text() : text);
    }
    if (expanded.empty())
        return std::nullopt;
    if (!addressGiven)
        expanded.push_back(values.address);
    return expanded;
}

DesktopRegistry::DesktopRegistry(XdgFolders folders) : folders_(std::move(folders)) {}

std::optional<std::string> DesktopRegistry::ReadDefaultValue(const std::string& keyPath) const
{
    const auto words = CommandWords(keyPath, kAddressPlaceholder);
    if (!words)
        return std::nullopt;
    std::string line = "\"" + words->front() + "\"";
    for (std::size_t i = 1; i < words->size(); ++i)
        line.append(" ").append(CommandLineWord((*words)[i]));
    return line;
}

std::optional<std::vector<std::string>> DesktopRegistry::CommandWords(const std::string& keyPath,
                                                                      const std::string& document) const
{
    if (LowerAscii(keyPath) != LowerAscii(kWebPageCommandKey))
        return std::nullopt;
    return WebPageCommand(document);
}

std::optional<std::vector<std::string>> DesktopRegistry::WebPageCommand(const std::string& address) const
{
    // xdg-open knows the desktop best (its own settings, portals, Flatpak).
    const std::string xdgOpen = FindProgram("xdg-open");
    if (!xdgOpen.empty())
        return std::vector<std::string>{xdgOpen, address};

    // The handler of the address's own scheme (a mail program for mailto:),
    // then the web browser's types.
    std::vector<std::string> mimeTypes;
    const std::string scheme = SchemeOf(address);
    if (!scheme.empty())
        mimeTypes.push_back("x-scheme-handler/" + scheme);
    mimeTypes.insert(mimeTypes.end(), std::begin(kBrowserMimeTypes), std::end(kBrowserMimeTypes));
    for (const std::string& desktopFile : BrowserCandidates(mimeTypes))
        if (auto command = EntryCommand(desktopFile, address))
            return command;

    const std::string alternative = FindProgram("x-www-browser");
    if (!alternative.empty())
        return std::vector<std::string>{alternative, address};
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
    if (desktopId.empty() || desktopId.find('/') != std::string::npos)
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

std::string DesktopRegistry::FindProgram(const std::string& name) const
{
    for (const std::string& folder : folders_.programPath) {
        const std::string path = folder + "/" + name;
        if (IsAbsolute(folder) && IsProgramFile(path))
            return path;
    }
    return {};
}

// The installed entries that may open one of mimeTypes, the most wanted
// first: the defaults of the mimeapps.list files, then their added
// associations, then what the installed entries say they handle
// (mimeinfo.cache); within each, mimeTypes in their order.
std::vector<std::string> DesktopRegistry::BrowserCandidates(const std::vector<std::string>& mimeTypes) const
{
    std::vector<std::string> candidates;
    const auto addEntries = [&](const std::vector<std::string>& files, const char* group) {
        for (const std::string& mimeType : mimeTypes) {
            for (const std::string& file : files) {
                const auto entries = ReadKeyFileValue(file, group, mimeType);
                if (!entries)
                    continue;
                for (const std::string& entry : SplitList(*entries, ';')) {
                    const std::string path = FindDesktopFile(TrimLine(entry));
                    if (!path.empty())
                        candidates.push_back(path);
                }
            }
        }
    };
    const std::vector<std::string> lists = MimeAppsLists();
    addEntries(lists, "Default Applications");
    addEntries(lists, "Added Associations");
    std::vector<std::string> caches;
    if (!folders_.dataHome.empty())
        caches.push_back(folders_.dataHome + "/applications/mimeinfo.cache");
    for (const std::string& dataDir : folders_.dataDirs)
        caches.push_back(dataDir + "/applications/mimeinfo.cache");
    addEntries(caches, "MIME Cache");
    return candidates;
}

// The entry's command for address; nothing for a hidden entry or one
// without a usable Exec line.
std::optional<std::vector<std::string>> DesktopRegistry::EntryCommand(const std::string& desktopFile,
                                                                       const std::string& address) const
{
    constexpr char kGroup[] = "Desktop Entry";
    if (ReadKeyFileValue(desktopFile, kGroup, "Hidden") == "true")
        return std::nullopt;
    const auto exec = ReadKeyFileValue(desktopFile, kGroup, "Exec");
    if (!exec)
        return std::nullopt;
    FieldValues values;
    values.address = address;
    values.icon = Unescape(ReadKeyFileValue(desktopFile, kGroup, "Icon").value_or(std::string()));
    values.name = Unescape(ReadKeyFileValue(desktopFile, kGroup, "Name").value_or(std::string()));
    values.desktopFile = desktopFile;
    return ExpandExecValue(Unescape(*exec), values);
}

}  // namespace os
