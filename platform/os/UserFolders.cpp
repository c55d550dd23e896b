#include "UserFolders.h"

#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace os {
namespace {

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

std::string withSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += separator;
    return folder;
}

std::string folderOf(const std::string& path)
{
    const auto last = path.find_last_of("/\\");
    if (last == std::string::npos)
        return ".";
    // A root folder keeps its separator ("/", "C:\\").
    const bool root = last == 0 || (last == 2 && path[1] == ':');
    return path.substr(0, root ? last + 1 : last);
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
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? std::string(entry->pw_dir) : std::string();
}

// An XDG base folder: the variable when it holds an absolute path (relative ones
// are to be ignored), otherwise the default below the home folder.
std::string xdgFolder(const char* variable, const char* homeDefault)
{
    const std::string value = environment(variable);
    if (!value.empty() && value.front() == '/')
        return value;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : withSeparator(home) + homeDefault;
}
#endif

std::string programFolder(const std::string& base, const std::string& program)
{
    return base.empty() ? std::string() : withSeparator(withSeparator(base) + program);
}

}  // namespace

#ifdef _WIN32

std::string UserConfigDir(const std::string& program) { return programFolder(applicationDataFolder(), program); }
std::string UserDataDir(const std::string& program) { return programFolder(applicationDataFolder(), program); }

bool CanWriteFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
            return false;
        // Access rights decide, and only opening the file asks them.
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return false;
        CloseHandle(file);
        return true;
    }
    // A folder's access rights are only known by creating a file in it.
    char probe[MAX_PATH];
    if (GetTempFileNameA(folderOf(path).c_str(), "pls", 0, probe) == 0)
        return false;
    DeleteFileA(probe);
    return true;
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

bool CanWriteFile(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        return S_ISREG(status.st_mode) && access(path.c_str(), W_OK) == 0;
    // A new file needs a folder it can be created in.
    return access(folderOf(path).c_str(), W_OK | X_OK) == 0;
}

#endif

bool EnsureDir(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

}  // namespace os
