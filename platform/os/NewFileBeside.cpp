#include "platform/os/NewFileBeside.h"

#include "platform/os/TextHelpers.h"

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

bool NewFileBeside::IsOpen() const { return handle_ != noFile; }

long long NewFileBeside::Write(const char* data, std::size_t size)
{
    if (handle_ == noFile)
        return -1;
    if (!WriteAll(handle_, std::string_view(data, size))) {
        fail();
        return -1;
    }
    return static_cast<long long>(size);
}

NewFileBeside::~NewFileBeside() { discard(); }

bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string* reason)
{
    NewFileBeside file(path, LinkRule::FollowOwnLink);
    const bool ok = file.IsOpen() && file.Write(bytes.data(), bytes.size()) >= 0 && file.Commit();
    if (!ok && reason != nullptr)
        *reason = file.Reason();
    return ok;
}

#ifdef _WIN32

std::string SystemErrorText(unsigned long code)
{
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length > 0 && text != nullptr ? std::string(text, length) : "Error " + std::to_string(code);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

namespace {

// Why an existing file cannot have its contents replaced; 0 when it can, or
// when nothing is there.
DWORD refusalOfExisting(const std::string& path, bool& exists)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists)
        return GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : GetLastError();
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return ERROR_DIRECTORY;
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return ERROR_ACCESS_DENIED;
    return 0;
}

}  // namespace

NewFileBeside::NewFileBeside(const std::string& path, LinkRule rule) : target_(path)
{
    if (rule == LinkRule::FollowOwnLink) {
        if (const DWORD refusal = refusalOfExisting(path, replacesFile_)) {
            reason_ = SystemErrorText(refusal);
            return;
        }
    }
    RemoveStaleTemporaries(target_);
    handle_ = CreateTemporaryBeside(target_, temporary_);
    if (handle_ == noFile)
        fail();
}

bool NewFileBeside::fail()
{
    reason_ = SystemErrorText(GetLastError());
    discard();
    return false;
}

bool NewFileBeside::Commit()
{
    if (handle_ == noFile)
        return false;
    if (!FlushFileBuffers(static_cast<HANDLE>(handle_)))
        return fail();
    const bool closed = CloseHandle(static_cast<HANDLE>(handle_)) != 0;
    handle_ = noFile;
    if (!closed)
        return fail();
    bool ok;
    if (replacesFile_) {
        // ReplaceFile keeps the replaced file's attributes and access rights.
        ok = ReplaceFileA(target_.c_str(), temporary_.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                          nullptr);
        // The old file has been moved aside but the new one is not in place
        // yet: finish the move rather than leave no file under the name.
        if (!ok && GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
            ok = MoveFileExA(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    } else {
        // Replaces a link at the path as a name, as it does a file.
        ok = MoveFileExA(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    }
    if (!ok)
        return fail();
    temporary_.clear();
    return true;
}

void NewFileBeside::discard()
{
    if (handle_ != noFile)
        CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = noFile;
    if (!temporary_.empty())
        DeleteFileA(temporary_.c_str());
    temporary_.clear();
}

bool IsForeignLink(const std::string&) { return false; }

#else

namespace {

// A link is followed only when no one but this user (or root) can have made it:
// the link and its folder belong to them and no one else may write the folder.
bool isOwnLink(const std::string& path, const struct stat& link)
{
    struct stat folder {};
    const uid_t user = geteuid();
    return (link.st_uid == user || link.st_uid == 0) && stat(FolderOf(path).c_str(), &folder) == 0 &&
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
    const int handle = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

// What replacing the contents of a path comes to: the name the new file is
// renamed to, and what stands there now.
struct Replacement {
    std::string target;
    bool exists = false;    // a file whose contents are replaced; its mode and owner carry over
    struct stat old {};     // that file
    bool occupied = false;  // anything at target that the rename takes the place of
    uid_t occupant = 0;     // its owner
};

// Where a FollowOwnLink write of path goes; 0, or the error that stops it
// before anything is written.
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
        stat(FolderOf(replacement.target).c_str(), &folder) != 0)
        return 0;
    return (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != user ? EPERM : 0;
}

std::string systemText(int error) { return std::generic_category().message(error); }

}  // namespace

NewFileBeside::NewFileBeside(const std::string& path, LinkRule rule) : target_(path)
{
    Replacement replacement;
    if (rule == LinkRule::FollowOwnLink) {
        if (const int error = planReplacement(path, replacement)) {
            reason_ = systemText(error);
            return;
        }
        target_ = replacement.target;
        replacesFile_ = replacement.exists;
    }
    RemoveStaleTemporaries(target_);
    handle_ = CreateTemporaryBeside(target_, temporary_);
    if (handle_ == noFile) {
        fail();
        return;
    }
    if (replacesFile_) {
        // Only root can give the file back to its owner; for anyone else it is
        // theirs already, so a failure here changes nothing.
        if (fchown(handle_, replacement.old.st_uid, replacement.old.st_gid) != 0) {
        }
        if (fchmod(handle_, replacement.old.st_mode & 07777) != 0)
            fail();
    }
}

bool NewFileBeside::fail()
{
    reason_ = systemText(errno);
    discard();
    return false;
}

bool NewFileBeside::Commit()
{
    if (handle_ == noFile)
        return false;
    // rename() replaces a link at the name, never the file it points to. The
    // file stays open, and so locked as in use, until its temporary name is
    // gone; its data is on the disk by then, so closing cannot lose any.
    if (fsync(handle_) != 0 || rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail();
    temporary_.clear();
    close(handle_);
    handle_ = noFile;
    syncFolder(target_);
    return true;
}

void NewFileBeside::discard()
{
    if (!temporary_.empty())
        unlink(temporary_.c_str());
    temporary_.clear();
    if (handle_ != noFile)
        close(handle_);
    handle_ = noFile;
}

std::string ReplaceProblem(const std::string& path)
{
    Replacement replacement;
    if (const int error = planReplacement(path, replacement))
        return systemText(error);
    // The new file the save would write, with a byte in it: a full disk refuses
    // that byte, where an empty file would pass. Not flushed, which would cost
    // the start tens of milliseconds.
    std::string temporary;
    const int file = CreateTemporaryBeside(replacement.target, temporary);
    if (file == noFile)
        return systemText(errno);
    const bool stored = WriteAll(file, "x");
    const int error = errno;
    unlink(temporary.c_str());
    close(file);
    if (!stored)
        return systemText(error);
    // The rename over what stands at the name; it is not tried, since it
    // would replace that file.
    if (const int refusal = stickyFolderRefusal(replacement))
        return systemText(refusal);
    return {};
}

bool IsForeignLink(const std::string& path)
{
    struct stat link {};
    return lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && !isOwnLink(path, link);
}

#endif

}  // namespace os
