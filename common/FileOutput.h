// Writing a text to a file, byte for byte.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The most bytes one write hands over, and the size of the one buffer that
// every chunk is copied into.
inline constexpr std::size_t kWriteChunkSize = 0x40000;  // 262,144 bytes

// Creates or truncates the file and writes content in chunks of at most
// kWriteChunkSize bytes. True only when the file was created, every byte was
// written and the file closed without an error; false when it could not be
// created (then no file is left).
bool SaveTextToFile(const std::string& fileName, const std::string& content);

// Stores up to size bytes from data; returns how many it stored, or a
// negative count on an error.
using ChunkWriter = std::function<long long(const char* data, std::size_t size)>;

// SaveTextToFile's loop: hands content to write chunk by chunk, through one
// buffer of kWriteChunkSize bytes, until all is written or a write stores less
// than its chunk. True when every byte was stored.
bool WriteInChunks(const std::string& content, const ChunkWriter& write);
