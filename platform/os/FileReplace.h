// Replacing a file's contents as a whole, so that a failed or interrupted write
// never leaves a torn file behind.
#pragma once

#include <string>

namespace os {

// Writes bytes to a temporary file in the same folder, flushes it to the disk
// and puts it in place of path in one step, keeping the old file's permissions.
// A file that exists must be a writable regular file; a symbolic link is
// followed, so the file it points to is replaced. False when anything failed:
// the previous file is then whole and the temporary file is gone.
bool ReplaceFileContents(const std::string& path, const std::string& bytes);

}  // namespace os
