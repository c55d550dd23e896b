#include "FileOutput.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

bool WriteInChunks(const std::string& content, const ChunkWriter& write)
{
    const auto buffer = std::make_unique<char[]>(kWriteChunkSize);
    std::size_t position = 0;
    while (position < content.size()) {
        const std::size_t chunk = std::min(content.size() - position, kWriteChunkSize);
        std::memcpy(buffer.get(), content.data() + position, chunk);
        const long long stored = write(buffer.get(), chunk);
        if (stored < 0)
            return false;
        position += static_cast<std::size_t>(stored);
        if (static_cast<std::size_t>(stored) < chunk)
            break;
    }
    return position == content.size();
}

bool SaveTextToFile(const std::string& fileName, const std::string& content)
{
    std::FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file)
        return false;
    // Unbuffered: each chunk is one write to the file, and its count is what
    // the file took.
    std::setvbuf(file, nullptr, _IONBF, 0);
    bool written = false;
    try {
        written = WriteInChunks(content, [file](const char* data, std::size_t size) -> long long {
            const std::size_t stored = std::fwrite(data, 1, size, file);
            return stored < size && std::ferror(file) ? -1 : static_cast<long long>(stored);
        });
    } catch (...) {
        written = false;
    }
    // A failed close can mean the last bytes never reached the disk.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}
