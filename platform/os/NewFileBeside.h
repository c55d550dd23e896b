// A file written under a new name beside its final path and then renamed over
// that path. Whatever lies at the path (an older file, or a link that someone
// planted there) is replaced as a name, never written through; a write that
// fails leaves the older file whole and no new file behind.
#pragma once

#include "platform/os/TemporaryBeside.h"

#include <cstddef>
#include <string>

namespace os {

class NewFileBeside {
public:
    // Creates the new file exclusively, under a name no other process can
    // guess, in the folder of path (see TemporaryBeside.h), after removing what
    // killed writes of path left there.
    explicit NewFileBeside(const std::string& path);
    // Removes the new file unless it was put in place.
    ~NewFileBeside();
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;

    bool IsOpen() const;
    // Stores all size bytes, retrying short writes; size, or -1 on an error.
    long long Write(const char* data, std::size_t size);
    // Flushes the new file to the disk, closes it and renames it over path.
    // False when any of it failed; the new file is then gone.
    bool Commit();

private:
    void discard();

    std::string path_;
    std::string temporary_;
    FileHandle handle_ = noFile;
};

}  // namespace os
