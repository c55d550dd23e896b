// Writing a text to a file, byte for byte.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The most bytes one write hands over, and the size of the one buffer that
// every chunk is copied into.
inline constexpr std::size_t kWriteChunkSize = 0x40000;  // 262,144 bytes

// Writes content in chunks of at most kWriteChunkSize bytes into a new file
// beside fileName and, once every byte is on the disk, renames it over that
// name; whatever lay there (a file, a link) is replaced, never written
// through. True only when all of it worked; otherwise the older file, if any,
// is left whole and no new file remains. A write the system stores only in
// part is continued with the rest, and what killed writes of fileName left
// behind is removed first.
bool SaveTextToFile(const std::string& fileName, const std::string& content);

// Stores up to size bytes from data; returns how many it stored, or a
// negative count on an error.
using ChunkWriter = std::function<long long(const char* data, std::size_t size)>;

// SaveTextToFile's loop: hands content to write chunk by chunk, through one
// buffer of kWriteChunkSize bytes, until all is written or a write stores less
// than its chunk. True when every byte was stored.
bool WriteInChunks(const std::string& content, const ChunkWriter& write);
