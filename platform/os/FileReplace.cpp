#include "platform/os/FileReplace.h"

#include "platform/os/TemporaryBeside.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace os {

#ifdef _WIN32

namespace {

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

    RemoveStaleTemporaries(path);
    std::string temporary;
    const HANDLE file = CreateTemporaryBeside(path, temporary);
    if (file == noFile)
        return fail(reason, GetLastError());
    bool ok = WriteAll(file, bytes) && FlushFileBuffers(file);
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

std::string folderOf(const std::string& path)
{
    const auto separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string(".") : path.substr(0, separator + 1);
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

// Makes the rename itself durable; a failure here does not undo the new file.
void syncFolder(const std::string& path)
{
    const int handle = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

// What replacing path comes to: the name the new file is renamed to, and
// what stands there now.
struct Replacement {
    std::string target;
    bool exists = false;    // a file whose contents are replaced; its mode and owner carry over
    struct stat old {};     // that file
    bool occupied = false;  // anything at target that the rename takes the place of
    uid_t occupant = 0;     // its owner
};

// Where a write of path goes; 0, or the error that stops it before anything
// is written.
int planReplacement(const std::string& path, Replacement& replacement)
{
    replacement.target = path;
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0)
        return errno == ENOENT ? 0 : errno;
    replacement.occupied = replacement.exists = true;
    replacement.occupant = entry.st_uid;
    replacement.old = entry;
    if (S_ISLNK(entry.st_mode)) {
        // An own link to an existing file writes that file, so the link stays a
        // link; any other link is replaced by the new file.
        std::string resolved;
        struct stat followed {};
        if (isOwnLink(path, entry) && resolveLinks(path, resolved) && stat(resolved.c_str(), &followed) == 0) {
            replacement.target = resolved;
            replacement.old = followed;
            replacement.occupant = followed.st_uid;
        } else {
            replacement.exists = false;
        }
    }
    if (replacement.exists) {
        if (S_ISDIR(replacement.old.st_mode))
            return EISDIR;
        if (!S_ISREG(replacement.old.st_mode))
            return EINVAL;
        // Replacing by rename would otherwise go through a read-only file.
        if (access(replacement.target.c_str(), W_OK) != 0)
            return errno;
    }
    return 0;
}

// A folder with the sticky bit (a shared one such as /tmp) lets only the
// owner of an entry, the folder's owner or root rename something over it.
int stickyFolderRefusal(const Replacement& replacement)
{
    struct stat folder {};
    const uid_t user = geteuid();
    if (!replacement.occupied || user == 0 || replacement.occupant == user ||
        stat(folderOf(replacement.target).c_str(), &folder) != 0)
        return 0;
    return (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != user ? EPERM : 0;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string* reason)
{
    Replacement replacement;
    if (const int error = planReplacement(path, replacement))
        return fail(reason, error);
    const std::string& target = replacement.target;
    const bool exists = replacement.exists;
    const struct stat& old = replacement.old;

    RemoveStaleTemporaries(target);
    std::string temporary;
    const int file = CreateTemporaryBeside(target, temporary);
    if (file == noFile)
        return fail(reason, errno);

    bool ok = true;
    if (exists) {
        // Only root can give the file back to its owner; for anyone else it is
        // theirs already, so a failure here changes nothing.
        if (fchown(file, old.st_uid, old.st_gid) != 0) {
        }
        ok = fchmod(file, old.st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(file, bytes) && fsync(file) == 0;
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

std::string ReplaceProblem(const std::string& path)
{
    Replacement replacement;
    if (const int error = planReplacement(path, replacement))
        return std::generic_category().message(error);
    // The new file the save would write, with a byte in it: a full disk refuses
    // that byte, where an empty file would pass. Not flushed, which would cost
    // the start tens of milliseconds.
    std::string temporary;
    const int file = CreateTemporaryBeside(replacement.target, temporary);
    if (file == noFile)
        return std::generic_category().message(errno);
    const bool stored = WriteAll(file, "x");
    const int error = errno;
    unlink(temporary.c_str());
    close(file);
    if (!stored)
        return std::generic_category().message(error);
    // The rename over what stands at the name; it is not tried, since it
    // would replace that file.
    if (const int refusal = stickyFolderRefusal(replacement))
        return std::generic_category().message(refusal);
    return {};
}

bool IsForeignLink(const std::string& path)
{
    struct stat link {};
    return lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && !isOwnLink(path, link);
}

#endif

}  // namespace os
