#include "platform/os/NewFileBeside.h"

#include "platform/os/TemporaryBeside.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace os {

NewFileBeside::NewFileBeside(const std::string& path) : path_(path)
{
    // What killed writes of this file left behind goes first, as the settings
    // writer clears its own.
    RemoveStaleTemporaries(path);
    handle_ = CreateTemporaryBeside(path, temporary_);
    if (handle_ == noFile)
        temporary_.clear();
}

bool NewFileBeside::IsOpen() const { return handle_ != noFile; }

long long NewFileBeside::Write(const char* data, std::size_t size)
{
    if (handle_ == noFile || !WriteAll(handle_, std::string_view(data, size)))
        return -1;
    return static_cast<long long>(size);
}

#ifdef _WIN32

bool NewFileBeside::Commit()
{
    if (handle_ == noFile)
        return false;
    bool ok = FlushFileBuffers(static_cast<HANDLE>(handle_)) != 0;
    ok = CloseHandle(static_cast<HANDLE>(handle_)) != 0 && ok;
    handle_ = noFile;
    // Replaces a link at path as a name, as it does a file.
    ok = ok && MoveFileExA(temporary_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        discard();
        return false;
    }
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

#else

bool NewFileBeside::Commit()
{
    if (handle_ == noFile)
        return false;
    // rename() replaces a link at path, never the file it points to. The file
    // stays open, and so locked as in use, until its temporary name is gone.
    const bool ok = fsync(handle_) == 0 && rename(temporary_.c_str(), path_.c_str()) == 0;
    if (!ok) {
        discard();
        return false;
    }
    temporary_.clear();
    close(handle_);
    handle_ = noFile;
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

#endif

NewFileBeside::~NewFileBeside() { discard(); }

}  // namespace os
