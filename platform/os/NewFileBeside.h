// The program's one way of writing a file: the bytes go to a new file beside
// the final path, which is then renamed over that path in one step. A failed
// or killed write leaves the old file or the new one, never a torn file or a
// mix of both, and no new file behind.
#pragma once

#include "platform/os/TemporaryBeside.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace os {

// What a write does with what already stands at its path.
enum class LinkRule {
    // The new file takes the name: a file or a link there is replaced as a
    // name, never written through (the help and purchase pages).
    ReplaceName,
    // The file's contents are replaced (the settings): a link is followed only
    // when it belongs to this user (or root) and lies in a folder no one else
    // can write, so the link stays a link; a link anyone else could have
    // planted is replaced by the new file and its target left alone. The file
    // written must be a writable regular file; its permissions (and, for root,
    // its owner) carry over to the new file.
    FollowOwnLink,
};

class NewFileBeside {
public:
    // Decides where the write goes (by rule), removes the temporary files that
    // killed writes of that file left beside it, and creates the new file
    // exclusively under a name no other process can guess (see
    // TemporaryBeside.h).
    NewFileBeside(const std::string& path, LinkRule rule);
    // Removes the new file unless it was put in place.
    ~NewFileBeside();
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;

    bool IsOpen() const;
    // Stores all size bytes, retrying short writes; size, or -1 on an error.
    long long Write(const char* data, std::size_t size);
    // Flushes the new file to the disk, closes it and renames it over the
    // path. False when any of it failed; the new file is then gone.
    bool Commit();
    // The system's text for what failed; empty while nothing has.
    const std::string& Reason() const { return reason_; }

private:
    bool fail();
    void discard();

    std::string target_;       // the name the new file is renamed to
    bool replacesFile_ = false;  // FollowOwnLink over an existing file
    std::string temporary_;
    FileHandle handle_ = noFile;
    std::string reason_;
};

// The whole of bytes written as the new contents of path, by FollowOwnLink.
// False when anything failed: the previous file is then whole, no temporary
// file is left, and reason (when given) receives the system's text for the
// error.
bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string* reason = nullptr);

#ifdef _WIN32
// The system's words for a Windows error code (FormatMessage), without the
// line end and full stop they close with.
std::string SystemErrorText(unsigned long code);
#else
// Why ReplaceFileContents could not write path, in the system's words, or an
// empty text when nothing is in the way: it makes the same new file beside the
// same target (a byte written, then removed), and asks whether the rename
// over what stands at the name would be allowed, a link someone else planted
// in a shared folder included.
std::string ReplaceProblem(const std::string& path);
#endif

// True when path is a symbolic link that FollowOwnLink replaces instead of
// following, one that someone else may have planted: what it points to is not
// this program's file, to be neither read nor written. Always false on Windows.
bool IsForeignLink(const std::string& path);

}  // namespace os
