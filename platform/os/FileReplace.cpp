#ifdef _WIN32
#define _CRT_RAND_S  // rand_s: the system's cryptographic random source
#endif

#include "FileReplace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace os {
namespace {

// Attempts at a fresh temporary name before giving up; with 64 random bits a
// second attempt is already unheard of.
constexpr int temporaryNameAttempts = 100;
// Random hexadecimal digits in a temporary file's name.
constexpr std::size_t randomDigitCount = 16;
constexpr std::string_view temporarySuffix = ".tmp";

std::string::size_type nameStart(const std::string& path)
{
    const auto separator = path.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

// Temporary files for path are named ".<name>.<random digits>.tmp".
std::string temporaryPrefix(const std::string& path) { return "." + path.substr(nameStart(path)) + "."; }

bool isTemporaryName(std::string_view entry, std::string_view prefix)
{
    if (entry.size() != prefix.size() + randomDigitCount + temporarySuffix.size() || !entry.starts_with(prefix) ||
        !entry.ends_with(temporarySuffix))
        return false;
    for (const char c : entry.substr(prefix.size(), randomDigitCount))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::string hexDigits(unsigned long long value)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(randomDigitCount, '0');
    for (std::size_t i = randomDigitCount; i-- > 0; value >>= 4)
        text[i] = digits[value & 15];
    return text;
}

}  // namespace

#ifdef _WIN32

namespace {

// Windows offers no lock that outlives a closed handle here, so a leftover is a
// temporary file this old; one that a running write still holds open cannot be
// deleted anyway.
constexpr unsigned long long staleAfter100ns = 60ull * 10'000'000ull;

bool fail(std::string* reason, DWORD error)
{
    if (reason != nullptr) {
        char* text = nullptr;
        const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                                FORMAT_MESSAGE_IGNORE_INSERTS,
                                            nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
        *reason = length > 0 ? std::string(text, length) : "error " + std::to_string(error);
        LocalFree(text);
        while (!reason->empty() && (reason->back() == '\r' || reason->back() == '\n' || reason->back() == ' '))
            reason->pop_back();
    }
    return false;
}

bool randomName(std::string& digits)
{
    unsigned int high = 0;
    unsigned int low = 0;
    if (rand_s(&high) != 0 || rand_s(&low) != 0)
        return false;
    digits = hexDigits((static_cast<unsigned long long>(high) << 32) | low);
    return true;
}

unsigned long long ticksOf(FILETIME time) { return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime; }

void removeStaleTemporaries(const std::string& folder, const std::string& prefix)
{
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((folder + prefix + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    do {
        if (isTemporaryName(entry.cFileName, prefix) && (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            ticksOf(now) - ticksOf(entry.ftLastWriteTime) > staleAfter100ns)
            DeleteFileA((folder + entry.cFileName).c_str());
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}

bool writeAll(HANDLE file, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const std::size_t chunk = bytes.size() - written < 0x10000000u ? bytes.size() - written : 0x10000000u;
        DWORD done = 0;
        if (!WriteFile(file, bytes.data() + written, static_cast<DWORD>(chunk), &done, nullptr))
            return false;
        if (done == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        written += done;
    }
    return true;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string* reason)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND)
        return fail(reason, GetLastError());
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return fail(reason, ERROR_DIRECTORY);
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return fail(reason, ERROR_ACCESS_DENIED);

    const std::string folder = path.substr(0, nameStart(path));
    const std::string prefix = temporaryPrefix(path);
    removeStaleTemporaries(folder, prefix);

    std::string temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < temporaryNameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        std::string digits;
        if (!randomName(digits))
            return fail(reason, ERROR_GEN_FAILURE);
        temporary = folder + prefix + digits + std::string(temporarySuffix);
        file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return fail(reason, GetLastError());
    }
    if (file == INVALID_HANDLE_VALUE)
        return fail(reason, ERROR_FILE_EXISTS);
    bool ok = writeAll(file, bytes) && FlushFileBuffers(file);
    DWORD error = ok ? ERROR_SUCCESS : GetLastError();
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
        if (!ok)
            error = GetLastError();
    }
    if (!ok) {
        DeleteFileA(temporary.c_str());
        return fail(reason, error);
    }
    return true;
}

bool IsForeignLink(const std::string&) { return false; }

#else

namespace {

bool fail(std::string* reason, int error)
{
    if (reason != nullptr)
        *reason = std::generic_category().message(error);
    return false;
}

bool randomName(std::string& digits)
{
    unsigned long long value = 0;
    // getentropy rather than getrandom: the browser's C library has only the former.
    if (getentropy(&value, sizeof value) != 0)
        return false;
    digits = hexDigits(value);
    return true;
}

std::string folderOf(const std::string& path)
{
    const auto start = nameStart(path);
    return start == 0 ? std::string(".") : path.substr(0, start);
}

// A temporary file is held under an exclusive lock while its write runs; one
// whose lock can be taken was left by a write that was killed, and is removed.
// Only this user's own regular files are touched.
void removeStaleTemporaries(const std::string& folder, const std::string& prefix)
{
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = readdir(listing)) {
        if (!isTemporaryName(entry->d_name, prefix))
            continue;
        const std::string name = folder + "/" + entry->d_name;
        const int file = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0)
            continue;
        struct stat held {};
        struct stat named {};
        // The name must still be the file that was locked when it is removed.
        if (fstat(file, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == geteuid() &&
            flock(file, LOCK_EX | LOCK_NB) == 0 && lstat(name.c_str(), &named) == 0 &&
            named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            unlink(name.c_str());
        close(file);
    }
    closedir(listing);
}

// A link is followed only when no one but this user (or root) can have made it:
// the link and its folder belong to them and no one else may write the folder.
bool isOwnLink(const std::string& path, const struct stat& link)
{
    struct stat folder {};
    const uid_t user = geteuid();
    return (link.st_uid == user || link.st_uid == 0) && stat(folderOf(path).c_str(), &folder) == 0 &&
           (folder.st_uid == user || folder.st_uid == 0) && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool resolveLinks(const std::string& path, std::string& target)
{
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return false;
    target = resolved;
    std::free(resolved);
    return true;
}

bool writeAll(int file, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = write(file, bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return false;
        if (done == 0) {
            errno = ENOSPC;
            return false;
        }
        written += static_cast<std::size_t>(done);
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo the new file.
void syncFolder(const std::string& path)
{
    const int handle = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

// Creates a new temporary file for target, exclusively and under the lock that
// marks it as in use; -1 with errno set when none could be made.
int createTemporary(const std::string& target, std::string& temporary)
{
    const std::string prefix = target.substr(0, nameStart(target)) + temporaryPrefix(target);
    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        std::string digits;
        if (!randomName(digits))
            return -1;
        temporary = prefix + digits + std::string(temporarySuffix);
        // A new file gets 0666 less the umask, like any file the program creates.
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Another save may have taken the file for a leftover between its
        // creation and the lock: then it is gone or locked, and a new name is
        // tried. Without locks on this file system the file is used unlocked.
        struct stat created {};
        if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(file);
            continue;
        }
        if (fstat(file, &created) == 0 && created.st_nlink == 0) {
            close(file);
            continue;
        }
        return file;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string* reason)
{
    struct stat old {};
    bool exists = lstat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return fail(reason, errno);
    std::string target = path;
    if (exists && S_ISLNK(old.st_mode)) {
        // An own link to an existing file writes that file, so the link stays a
        // link; any other link is replaced by the new file.
        exists = isOwnLink(path, old) && resolveLinks(path, target) && stat(target.c_str(), &old) == 0;
        if (!exists)
            target = path;
    }
    if (exists) {
        if (S_ISDIR(old.st_mode))
            return fail(reason, EISDIR);
        if (!S_ISREG(old.st_mode))
            return fail(reason, EINVAL);
        // Replacing by rename would otherwise go through a read-only file.
        if (access(target.c_str(), W_OK) != 0)
            return fail(reason, errno);
    }

    removeStaleTemporaries(folderOf(target), temporaryPrefix(target));
    std::string temporary;
    const int file = createTemporary(target, temporary);
    if (file < 0)
        return fail(reason, errno);

    bool ok = true;
    if (exists) {
        // Only root can give the file back to its owner; for anyone else it is
        // theirs already, so a failure here changes nothing.
        if (fchown(file, old.st_uid, old.st_gid) != 0) {
        }
        ok = fchmod(file, old.st_mode & 07777) == 0;
    }
    ok = ok && writeAll(file, bytes) && fsync(file) == 0;
    // The lock is held until the temporary name is gone. The data is on the
    // disk by now, so closing cannot lose any of it.
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    const int error = errno;
    if (!ok)
        unlink(temporary.c_str());
    close(file);
    if (!ok)
        return fail(reason, error);
    syncFolder(target);
    return true;
}

bool IsForeignLink(const std::string& path)
{
    struct stat link {};
    return lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && !isOwnLink(path, link);
}

#endif

}  // namespace os
