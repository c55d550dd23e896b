/*
 * Finds the user's own folders for a program's settings and data, and tests whether files there
 * can be read or written and folders made. The folder functions take a base from the environment,
 * fall back to a default below the user's home or profile, and append the program's name. An empty
 * string means "no folder known" from these, but "no problem" from the functions that report a
 * problem, so the two must not be mixed up.
 */
#include "platform/os/UserFolders.h"

#include "platform/os/NewFileBeside.h"
#include "platform/os/TextHelpers.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace os {
namespace {

// Unset and empty variables both give an empty string, so callers fall back alike for either.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

#ifdef _WIN32
constexpr char separator = '\\';
#else
constexpr char separator = '/';
#endif

// An empty folder stays empty; a separator added to it would turn "unknown" into the root folder.
std::string withSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += separator;
    return folder;
}

#ifdef _WIN32
// The user's roaming application data folder.
std::string applicationDataFolder()
{
    const std::string appData = environment("APPDATA");
    if (!appData.empty())
        return appData;
    const std::string profile = environment("USERPROFILE");
    return profile.empty() ? std::string() : profile + "\\AppData\\Roaming";
}
#else
std::string homeFolder()
{
    const std::string home = environment("HOME");
    if (!home.empty())
        return home;
    // Reached when HOME is unset or empty. The entry belongs to the C library and a later lookup
    // may overwrite it, so the folder is copied at once.
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? std::string(entry->pw_dir) : std::string();
}

// An XDG base folder: the variable when it holds an absolute path (relative ones
// are to be ignored), otherwise the default below the home folder.
std::string xdgFolder(const char* variable, const char* homeDefault)
{
    const std::string value = environment(variable);
    // A relative value such as "conf" is passed over, and the default below the home folder is
    // used.
    if (!value.empty() && value.front() == '/')
        return value;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : withSeparator(home) + homeDefault;
}
#endif

std::string programFolder(const std::string& base, const std::string& program)
{
    // "/home/a/.config" and "game" give "/home/a/.config/game/". Without a base the result is
    // empty, not a "game/" relative to the current folder.
    return base.empty() ? std::string() : withSeparator(withSeparator(base) + program);
}

}  // namespace

#ifdef _WIN32

// Settings and data share one folder on Windows, so their file names must differ.
std::string UserConfigDir(const std::string& program) { return programFolder(applicationDataFolder(), program); }
std::string UserDataDir(const std::string& program) { return programFolder(applicationDataFolder(), program); }

namespace {

// A name no other process can guess, for the probe file beside path.
std::string probeName(const std::string& folder)
{
    std::random_device source;
    // Two 32-bit draws fill the upper and lower half of the number.
    const std::uint64_t value = (std::uint64_t{source()} << 32) ^ source();
    // Sixteen hexadecimal digits and the closing null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return withSeparator(folder) + ".plusszo-probe-" + text + ".tmp";
}

}  // namespace

// Tests the folder first, by creating a new file in it, and then the target if it exists. The
// target's contents are not changed.
std::string WriteProblem(const std::string& path)
{
    const std::string folder = FolderOf(path);
    // The system removes the probe when its handle closes.
    HANDLE probe = CreateFileA(probeName(folder).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return SystemErrorText(GetLastError());
    DWORD written = 0;
    // One byte is really written, since a file can be created where storing data then fails.
    const bool stored = WriteFile(probe, "x", 1, &written, nullptr) && written == 1;
    // Read before CloseHandle, which may replace the error code.
    const DWORD code = GetLastError();
    CloseHandle(probe);
    if (!stored)
        return SystemErrorText(code);

    const DWORD attributes = GetFileAttributesA(path.c_str());
    // No attributes are taken to mean there is no such file yet, and the probe has already shown
    // that one can be created.
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::string();
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return SystemErrorText(ERROR_DIRECTORY);
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return SystemErrorText(ERROR_ACCESS_DENIED);
    // OPEN_EXISTING neither creates nor empties the file, and sharing everything lets the open
    // succeed beside other programs that share it too.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return SystemErrorText(GetLastError());
    CloseHandle(file);
    return std::string();
}

bool CanReadFile(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    // When the attributes cannot be read, the returned value has every bit set, so this gives
    // false as well.
    return (GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

#else

std::string UserConfigDir(const std::string& program)
{
    return programFolder(xdgFolder("XDG_CONFIG_HOME", ".config"), program);
}

std::string UserDataDir(const std::string& program)
{
    return programFolder(xdgFolder("XDG_DATA_HOME", ".local/share"), program);
}

// Asked of the writer itself, so that the answer is what the save will meet.
std::string WriteProblem(const std::string& path) { return ReplaceProblem(path); }

bool CanReadFile(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting for a writer when path is a named pipe.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat status {};
    // A folder can also be opened for reading, so the type is checked, on the open descriptor
    // rather than by name.
    const bool regular = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    close(file);
    return regular;
}

#endif

bool CanWriteFile(const std::string& path) { return WriteProblem(path).empty(); }

std::string CreateDirProblem(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::string();
    std::filesystem::create_directories(path, error);
    if (error)
        return error.message();
    // Checked once more because success is judged by the folder being there, not by the lack of an
    // error.
    return std::filesystem::is_directory(path, error) ? std::string() : std::string("Not a directory");
}

bool EnsureDir(const std::string& path)
{
    std::error_code error;
    // The error is not looked at here: a folder that already exists or was just made by another
    // process is good enough, and the next line decides.
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

}  // namespace os
