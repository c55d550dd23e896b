#include "common/FileOutput.h"

#include "platform/os/NewFileBeside.h"

#include <algorithm>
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
    // A new file beside the name, put in its place only once every byte is on
    // the disk: a link planted at the name is replaced, not followed, and a
    // full disk leaves the older file as it was.
    os::NewFileBeside file(fileName, os::LinkRule::ReplaceName);
    if (!file.IsOpen())
        return false;
    try {
        if (!WriteInChunks(content, [&file](const char* data, std::size_t size) { return file.Write(data, size); }))
            return false;
    } catch (...) {
        return false;
    }
    return file.Commit();
}
