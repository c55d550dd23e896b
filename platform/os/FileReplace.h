// Replacing a file's contents as a whole: the bytes go to a new file beside it,
// which is then renamed over the name in one step. A failed or killed write
// leaves the old file or the new one, never a torn file or a mix of both.
#pragma once

#include <string>
#include <string_view>

namespace os {

// Writes bytes as the new contents of path.
//
// - The new file is created exclusively under an unpredictable name
//   (".<name>.<16 hex digits>.tmp" in the same folder), written in full, flushed
//   to the disk and renamed over path. Temporary files of this kind that an
//   earlier, killed write left behind (no running write holds them) are
//   removed first.
// - An existing file must be a writable regular file; its permissions (and, for
//   root, its owner) carry over to the new file.
// - A symbolic link at path is followed only when it belongs to this user (or
//   root) and lies in a folder that no one else can write; a link anyone else
//   could have planted is replaced by the new file, and its target is left alone.
//
// False when anything failed: the previous file is then whole, no temporary file
// is left, and reason (when given) receives the system's text for the error.
bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string* reason = nullptr);

#ifndef _WIN32
// Why ReplaceFileContents could not write path, in the system's words, or an
// empty text when nothing is in the way: it makes the same new file beside the
// same target (a byte written, then removed), and asks whether the rename
// over what stands at the name would be allowed, a link someone else planted
// in a shared folder included.
std::string ReplaceProblem(const std::string& path);
#endif

// True when path is a symbolic link that ReplaceFileContents replaces instead of
// following, one that someone else may have planted: what it points to is not
// this program's file, to be neither read nor written. Always false on Windows.
bool IsForeignLink(const std::string& path);

}  // namespace os
