// A small memory file system mounted for one test, to meet a full or a
// read-only disk for real. Mounting needs root (or the right capability);
// where it is refused, Mounted() is false and the test skips.
#pragma once

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallTmpfs {
public:
    // size: the mount's "size=" option, such as "64k".
    explicit SmallTmpfs(const std::string& size, bool readOnly = false)
    {
        const std::string options = "size=" + size + ",mode=0777";
        const unsigned long flags = readOnly ? MS_RDONLY : 0;
        if (mount("tmpfs", Folder().c_str(), "tmpfs", flags, options.c_str()) == 0)
            mounted_ = true;
        else
            refusal_ = std::strerror(errno);
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            umount2(Folder().c_str(), MNT_DETACH);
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
        return mounted_ && mount("tmpfs", Folder().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Fills the file system with one file until it takes no more.
    void Fill() const
    {
        const int file = open((Folder() + "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0)
            return;
        const std::string block(4096, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        while (write(file, block.data(), 1) > 0) {
        }
        close(file);
    }

private:
    QTemporaryDir mountPoint_;
    bool mounted_ = false;
    std::string refusal_;
};
