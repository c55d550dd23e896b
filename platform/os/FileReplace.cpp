#include "FileReplace.h"

#include <cerrno>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace os {
namespace {

// Attempts at a fresh temporary name before giving up (names of earlier,
// interrupted runs may still lie around).
constexpr int temporaryNameAttempts = 100;

std::string::size_type nameStart(const std::string& path)
{
    const auto separator = path.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

std::string temporaryName(const std::string& path, unsigned long processId, int attempt)
{
    const auto start = nameStart(path);
    return path.substr(0, start) + "." + path.substr(start) + "." + std::to_string(processId) + "-" +
           std::to_string(attempt) + ".tmp";
}

}  // namespace

#ifdef _WIN32

namespace {

bool writeAll(HANDLE file, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const std::size_t chunk = bytes.size() - written < 0x10000000u ? bytes.size() - written : 0x10000000u;
        DWORD done = 0;
        if (!WriteFile(file, bytes.data() + written, static_cast<DWORD>(chunk), &done, nullptr) || done == 0)
            return false;
        written += done;
    }
    return true;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, const std::string& bytes)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND)
        return false;
    if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
        return false;

    std::string temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < temporaryNameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = temporaryName(path, GetCurrentProcessId(), attempt);
        file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = writeAll(file, bytes) && FlushFileBuffers(file);
    ok = CloseHandle(file) && ok;

    if (ok) {
        if (exists) {
            // ReplaceFile keeps the replaced file's attributes and access rights.
            ok = ReplaceFileA(path.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
            // The old file has been moved aside but the new one is not in place yet:
            // finish the move rather than leave no file under the name.
            if (!ok && GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
                ok = MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        } else {
            ok = MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        }
    }
    if (!ok)
        DeleteFileA(temporary.c_str());
    return ok;
}

#else

namespace {

bool writeAll(int file, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = write(file, bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        written += static_cast<std::size_t>(done);
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo the new file.
void syncFolder(const std::string& path)
{
    const auto start = nameStart(path);
    const std::string folder = start == 0 ? std::string(".") : path.substr(0, start);
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

// The file a symbolic link points to, so that the link stays a link.
bool resolveLinks(const std::string& path, std::string& target)
{
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return false;
    target = resolved;
    std::free(resolved);
    return true;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, const std::string& bytes)
{
    struct stat old {};
    const bool exists = stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return false;
    std::string target = path;
    if (exists) {
        // Replacing by rename would otherwise go through a read-only file.
        if (!S_ISREG(old.st_mode) || access(path.c_str(), W_OK) != 0 || !resolveLinks(path, target))
            return false;
    }

    std::string temporary;
    int file = -1;
    for (int attempt = 0; attempt < temporaryNameAttempts && file < 0; ++attempt) {
        temporary = temporaryName(target, static_cast<unsigned long>(getpid()), attempt);
        // A new file gets 0666 less the umask, like any file the program creates.
        file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0 && errno != EEXIST)
            return false;
    }
    if (file < 0)
        return false;

    bool ok = true;
    if (exists) {
        // Only root can give the file back to its owner; for anyone else it is
        // theirs already, so a failure here changes nothing.
        if (fchown(file, old.st_uid, old.st_gid) != 0) {
        }
        ok = fchmod(file, old.st_mode & 07777) == 0;
    }
    ok = ok && writeAll(file, bytes) && fsync(file) == 0;
    ok = close(file) == 0 && ok;
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    syncFolder(target);
    return true;
}

#endif

}  // namespace os
