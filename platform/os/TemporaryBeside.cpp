#ifdef _WIN32
#define _CRT_RAND_S  // rand_s: the system's cryptographic random source
#endif

#include "platform/os/TemporaryBeside.h"

#include "platform/os/TextHelpers.h"

#include <cerrno>
#include <cstdlib>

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
// What the page writer called its temporary files before it shared these.
constexpr std::string_view olderSuffix = ".new";

// Where the file's name begins, after the folder FolderOf gives.
std::string::size_type nameStart(const std::string& path)
{
    const std::string folder = FolderOf(path);
    return path.starts_with(folder) ? folder.size() : 0;
}

// Temporary files for path are named ".<name>.<random digits>.tmp".
std::string temporaryPrefix(const std::string& path) { return std::string(".").append(path, nameStart(path)).append("."); }

bool isTemporaryName(std::string_view entry, std::string_view prefix)
{
    if (entry.size() != prefix.size() + randomDigitCount + temporarySuffix.size() || !entry.starts_with(prefix) ||
        !(entry.ends_with(temporarySuffix) || entry.ends_with(olderSuffix)))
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

}  // namespace

void RemoveStaleTemporaries(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string prefix = temporaryPrefix(target);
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

FileHandle CreateTemporaryBeside(const std::string& target, std::string& temporary)
{
    const std::string prefix = FolderOf(target) + temporaryPrefix(target);
    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        std::string digits;
        if (!randomName(digits)) {
            SetLastError(ERROR_GEN_FAILURE);
            return noFile;
        }
        temporary = prefix + digits + std::string(temporarySuffix);
        // Not shared while it is written: no one else opens it meanwhile.
        const HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        if (GetLastError() != ERROR_FILE_EXISTS)
            return noFile;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return noFile;
}

bool WriteAll(FileHandle file, std::string_view bytes)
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

#else

namespace {

bool randomName(std::string& digits)
{
    unsigned long long value = 0;
    // getentropy rather than getrandom: the browser's C library has only the former.
    if (getentropy(&value, sizeof value) != 0)
        return false;
    digits = hexDigits(value);
    return true;
}

}  // namespace

// A temporary file is held under an exclusive lock while its write runs; one
// whose lock can be taken was left by a write that was killed, and is removed.
void RemoveStaleTemporaries(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string prefix = temporaryPrefix(target);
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

FileHandle CreateTemporaryBeside(const std::string& target, std::string& temporary)
{
    const std::string prefix = FolderOf(target) + temporaryPrefix(target);
    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        std::string digits;
        if (!randomName(digits))
            return noFile;
        temporary = prefix + digits + std::string(temporarySuffix);
        // A new file gets 0666 less the umask, like any file the program creates.
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file < 0) {
            if (errno == EEXIST)
                continue;
            return noFile;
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
    return noFile;
}

bool WriteAll(FileHandle file, std::string_view bytes)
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

#endif

}  // namespace os
