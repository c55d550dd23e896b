// A small memory file system mounted for one test, to meet a full or a
// read-only disk for real. Mounting needs root (or the right capability);
// where it is refused, Mounted() is false and the test skips.
#pragma once

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

class SmallTmpfs {
public:
    // size: the mount's "size=" option, such as "64k".
    explicit SmallTmpfs(const std::string& size, bool readOnly = false)
    {
#ifdef _WIN32
        // Windows has no memory file system to mount.
        static_cast<void>(size);
        static_cast<void>(readOnly);
        refusal_ = "not on Windows";
#else
        const std::string options = "size=" + size + ",mode=0777";
        const unsigned long flags = readOnly ? MS_RDONLY : 0;
        if (mount("tmpfs", Folder().c_str(), "tmpfs", flags, options.c_str()) == 0)
            mounted_ = true;
        else
            refusal_ = std::strerror(errno);
#endif
    }
    ~SmallTmpfs()
    {
#ifndef _WIN32
        if (mounted_)
            umount2(Folder().c_str(), MNT_DETACH);
#endif
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    std::string Refusal() const { return "cannot mount a tmpfs here (" + refusal_ + ")"; }
    // The mount point, ending with its separator.
    std::string Folder() const { return mountPoint_.path().toStdString() + "/"; }

    // Mounts it again read-only, keeping what it holds.
    bool MakeReadOnly() const
    {
#ifdef _WIN32
        return false;
#else
        return mounted_ && mount("tmpfs", Folder().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
#endif
    }

    // Fills the file system with one file until it takes no more.
    void Fill() const
    {
#ifndef _WIN32
        const int file = open((Folder() + "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0)
            return;
        const std::string block(4096, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        while (write(file, block.data(), 1) > 0) {
        }
        close(file);
#endif
    }

private:
    QTemporaryDir mountPoint_;
    bool mounted_ = false;
    std::string refusal_;
};
