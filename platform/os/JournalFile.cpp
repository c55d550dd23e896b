/*
 * Appends lines to a file, reads it back whole and empties it, with one implementation for Windows
 * and one for POSIX systems. An append opens the file, makes its folder and tries once more if
 * that was missing, looks at the size and last byte, and then passes everything to a single
 * WriteAll call. Each call opens and closes its own handle, so no state is shared between them.
 * Failures are reported as the system's text, which has to be taken before another system call can
 * change the error code.
 */
#include "platform/os/JournalFile.h"

#include "platform/os/NewFileBeside.h"
#include "platform/os/TemporaryBeside.h"
#include "platform/os/TextHelpers.h"
#include "platform/os/UserFolders.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace os {

namespace {

// What one append writes: the file's start when it is empty, else the end of
// a line left without its "\n", then the line.
std::string appendedBytes(bool empty, bool endsWithLineEnd, std::string_view start, std::string_view line)
{
    // Built as one buffer so that the repair of a cut line and the new line go out together. With
    // start "H\n" and line "x\n", an empty file gets "H\nx\n", a file ending in "ab" gets "\nx\n",
    // and one ending in "\n" gets just "x\n".
    std::string bytes;
    bytes.reserve(start.size() + line.size() + 1);
    if (empty)
        bytes += start;
    else if (!endsWithLineEnd)
        bytes += '\n';
    bytes += line;
    return bytes;
}

}  // namespace

#ifdef _WIN32

namespace {

// Opened to append: every write goes to the file's end (FILE_APPEND_DATA
// without FILE_WRITE_DATA), whoever else appends; the last byte can be read.
HANDLE openToAppend(const std::string& path)
{
    // OPEN_ALWAYS creates a missing file but not a missing folder. The share flags let others
    // read, append to, rename or delete the file while it is open here.
    return CreateFileA(path.c_str(), FILE_APPEND_DATA | FILE_READ_DATA | SYNCHRONIZE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Must be called straight after the failing call, while GetLastError still holds its code.
bool failed(std::string& reason)
{
    reason = SystemErrorText(GetLastError());
    return false;
}

}  // namespace

bool AppendToFile(const std::string& path, std::string_view start, std::string_view line, std::string& reason)
{
    HANDLE file = openToAppend(path);
    // A missing file is created by the open itself, so this error points to the folder; the open
    // is tried just once more after making it.
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_PATH_NOT_FOUND) {
        const std::string folderProblem = CreateDirProblem(FolderOf(path));
        if (!folderProblem.empty()) {
            reason = folderProblem;
            return false;
        }
        file = openToAppend(path);
    }
    if (file == INVALID_HANDLE_VALUE)
        return failed(reason);
    LARGE_INTEGER size{};
    bool endsWithLineEnd = true;
    bool ok = GetFileSizeEx(file, &size) != 0;
    if (ok && size.QuadPart > 0) {
        // On this handle the OVERLAPPED only carries the offset to read from, split into two
        // 32-bit halves. For a size of 5,000,000,000 the last byte is at 4,999,999,999, which
        // gives OffsetHigh 1 and Offset 705,032,703.
        OVERLAPPED at{};
        const long long last = size.QuadPart - 1;
        at.Offset = static_cast<DWORD>(last & 0xFFFFFFFF);
        at.OffsetHigh = static_cast<DWORD>(last >> 32);
        char byte = '\n';
        DWORD got = 0;
        ok = ReadFile(file, &byte, 1, &got, &at) != 0;
        endsWithLineEnd = got != 1 || byte == '\n';
    }
    ok = ok && WriteAll(file, appendedBytes(size.QuadPart == 0, endsWithLineEnd, start, line));
    if (!ok) {
        // The reason is taken before CloseHandle, which could replace the error code.
        failed(reason);
        CloseHandle(file);
        return false;
    }
    // The line counts as stored only once the close has succeeded too.
    if (!CloseHandle(file))
        return failed(reason);
    return true;
}

std::string ReadWholeFileAt(const std::string& path)
{
    // Sharing for writing lets this open succeed while an append has the file open, and keeps an
    // append from being refused during the read.
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::string();
    std::string text;
    LARGE_INTEGER size{};
    // The size only saves reallocations; the loop reads until nothing more comes, so bytes added
    // meanwhile are included.
    if (GetFileSizeEx(file, &size))
        text.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(file);
    return text;
}

bool EmptyFile(const std::string& path, std::string& reason)
{
    // TRUNCATE_EXISTING empties the file as it opens and fails when there is none, so no empty
    // file is created; a missing file or folder then counts as success below.
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return true;
        reason = SystemErrorText(error);
        return false;
    }
    CloseHandle(file);
    return true;
}

#else

namespace {

std::string systemText(int error) { return std::generic_category().message(error); }

int openToAppend(const std::string& path)
{
    int file;
    // An open interrupted by a signal is tried again rather than reported as a failure. The
    // process's umask narrows the 0666 of a new file.
    do
        file = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    while (file < 0 && errno == EINTR);
    return file;
}

// The file's last byte, read at its offset (an appending file's own offset
// plays no part in its writes).
bool endsWithLineEnd(int file, off_t size)
{
    // If the byte cannot be read, the file counts as ending in a line end, so nothing is added
    // before the line. The size must be above 0, since the read is at size - 1.
    char byte = '\n';
    ssize_t got;
    do
        got = pread(file, &byte, 1, size - 1);
    while (got < 0 && errno == EINTR);
    return got != 1 || byte == '\n';
}

}  // namespace

bool AppendToFile(const std::string& path, std::string_view start, std::string_view line, std::string& reason)
{
    // A link someone else may have planted in a shared folder is not written through.
    if (IsForeignLink(path)) {
        reason = systemText(EPERM);
        return false;
    }
    int file = openToAppend(path);
    // With O_CREAT a missing file is no error, so ENOENT points to a missing folder.
    if (file < 0 && errno == ENOENT) {
        const std::string folderProblem = CreateDirProblem(FolderOf(path));
        if (!folderProblem.empty()) {
            reason = folderProblem;
            return false;
        }
        file = openToAppend(path);
    }
    if (file < 0) {
        reason = systemText(errno);
        return false;
    }
    struct stat status {};
    bool ok = fstat(file, &status) == 0;
    // Something like a pipe or a device has no stored end to append to. The fstat succeeded and
    // set no error, so errno is given one here for the reason below.
    if (ok && !S_ISREG(status.st_mode)) {
        errno = EISDIR;
        ok = false;
    }
    // The size is tested first so that an empty file never leads to a read at offset -1.
    ok = ok && WriteAll(file, appendedBytes(status.st_size == 0, status.st_size == 0 || endsWithLineEnd(file, status.st_size),
                                            start, line));
    // Saved now because close may overwrite errno.
    const int error = errno;
    // A file system that stores the bytes only at close (a network one) reports its failure there.
    const bool closed = close(file) == 0;
    if (!ok || !closed) {
        // If the write went well, the failure is the close's and errno is current; otherwise the
        // earlier saved error is the one to report.
        reason = systemText(ok ? errno : error);
        return false;
    }
    return true;
}

std::string ReadWholeFileAt(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::string();
    std::string text;
    struct stat status {};
    if (fstat(file, &status) == 0 && status.st_size > 0)
        text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(file, buffer, sizeof buffer);
        // Without the retry, an interrupted read would look like the end of the file and cut the
        // text short.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(file);
    return text;
}

bool EmptyFile(const std::string& path, std::string& reason)
{
    if (IsForeignLink(path)) {
        reason = systemText(EPERM);
        return false;
    }
    // O_TRUNC does the emptying during the open, so there is nothing to write. Without O_CREAT a
    // missing file gives ENOENT, which counts as empty already.
    const int file = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT)
            return true;
        reason = systemText(errno);
        return false;
    }
    close(file);
    return true;
}

#endif

}  // namespace os
