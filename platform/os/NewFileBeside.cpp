#include "NewFileBeside.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace os {
namespace {

// Attempts at a name that is not taken yet.
constexpr int nameAttempts = 16;

// ".<name>.<16 random hexadecimal digits>.new" beside path.
std::string temporaryName(const std::string& path)
{
    const auto separator = path.find_last_of("/\\");
    const auto start = separator == std::string::npos ? 0 : separator + 1;
    std::random_device source;
    const std::uint64_t value = (std::uint64_t{source()} << 32) ^ source();
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return path.substr(0, start) + "." + path.substr(start) + "." + digits + ".new";
}

}  // namespace

#ifdef _WIN32

NewFileBeside::NewFileBeside(const std::string& path) : path_(path)
{
    for (int attempt = 0; attempt < nameAttempts && handle_ == nullptr; ++attempt) {
        temporary_ = temporaryName(path);
        HANDLE file = CreateFileA(temporary_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
        if (file != INVALID_HANDLE_VALUE)
            handle_ = file;
        else if (GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (handle_ == nullptr)
        temporary_.clear();
}

bool NewFileBeside::IsOpen() const { return handle_ != nullptr; }

long long NewFileBeside::Write(const char* data, std::size_t size)
{
    if (handle_ == nullptr || size > 0x40000000u)
        return -1;
    DWORD stored = 0;
    if (!WriteFile(static_cast<HANDLE>(handle_), data, static_cast<DWORD>(size), &stored, nullptr))
        return -1;
    return stored;
}

bool NewFileBeside::Commit()
{
    if (handle_ == nullptr)
        return false;
    bool ok = FlushFileBuffers(static_cast<HANDLE>(handle_)) != 0;
    ok = CloseHandle(static_cast<HANDLE>(handle_)) != 0 && ok;
    handle_ = nullptr;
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
    if (handle_ != nullptr)
        CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
    if (!temporary_.empty())
        DeleteFileA(temporary_.c_str());
    temporary_.clear();
}

#else

NewFileBeside::NewFileBeside(const std::string& path) : path_(path)
{
    for (int attempt = 0; attempt < nameAttempts && handle_ < 0; ++attempt) {
        temporary_ = temporaryName(path);
        // A new file gets 0666 less the umask, like any file the program creates.
        handle_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle_ < 0 && errno != EEXIST)
            break;
    }
    if (handle_ < 0)
        temporary_.clear();
}

bool NewFileBeside::IsOpen() const { return handle_ >= 0; }

long long NewFileBeside::Write(const char* data, std::size_t size)
{
    if (handle_ < 0)
        return -1;
    ssize_t stored = 0;
    do
        stored = write(handle_, data, size);
    while (stored < 0 && errno == EINTR);
    return stored;
}

bool NewFileBeside::Commit()
{
    if (handle_ < 0)
        return false;
    bool ok = fsync(handle_) == 0;
    ok = close(handle_) == 0 && ok;
    handle_ = -1;
    // rename() replaces a link at path, never the file it points to.
    ok = ok && rename(temporary_.c_str(), path_.c_str()) == 0;
    if (!ok) {
        discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void NewFileBeside::discard()
{
    if (handle_ >= 0)
        close(handle_);
    handle_ = -1;
    if (!temporary_.empty())
        unlink(temporary_.c_str());
    temporary_.clear();
}

#endif

NewFileBeside::~NewFileBeside() { discard(); }

}  // namespace os
