/*
 * Reads bytes and little-endian numbers at given offsets of a regular file. Small reads are served
 * from a window held in memory, which Read refills through ReadFromStream when a field lies
 * outside it. A failed Read clears ok_, and from then on Read refuses every request.
 */
#include "platform/os/BinaryFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace os {

namespace {
constexpr std::uint64_t kWindowSize = 16 * 1024;
// A field starts at most 4095 bytes after an aligned offset, so one of up to 12288 bytes always
// fits in the 16384-byte window.
constexpr std::uint64_t kWindowAlignment = 4 * 1024;
}  // namespace

BinaryFile::BinaryFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return;
    stream_.open(path, std::ios::binary);
    if (!stream_)
        return;
    size_ = size;
    ok_ = true;
}

bool BinaryFile::Contains(std::uint64_t offset, std::uint64_t size) const
{
    // Subtracting avoids the overflow that offset + size could have.
    return size <= size_ && offset <= size_ - size;
}

bool BinaryFile::Read(std::uint64_t offset, std::uint8_t* bytes, std::size_t count)
{
    if (!ok_ || !Contains(offset, count)) {
        ok_ = false;
        return false;
    }
    if (count == 0)
        return true;  // bytes may be null then
    // A field that may not fit in one block is read by itself.
    if (count > kWindowSize - kWindowAlignment) {
        ok_ = ReadFromStream(offset, bytes, count);
        return ok_;
    }
    const bool inWindow = offset >= windowOffset_ && offset - windowOffset_ + count <= window_.size();
    if (!inWindow) {
        // A block around the field, so that its neighbours are read with it.
        const std::uint64_t start = std::min(offset - offset % kWindowAlignment, size_ - std::min(size_, kWindowSize));
        // Near the end the window moves back to stay full: with 20000 bytes and offset 17000 it
        // starts at 3616, not 16384.
        window_.resize(static_cast<std::size_t>(std::min(kWindowSize, size_ - start)));
        windowOffset_ = start;
        if (!ReadFromStream(start, window_.data(), window_.size())) {
            // An empty window matches no later field, so half-read data is never served.
            window_.clear();
            ok_ = false;
            return false;
        }
    }
    std::memcpy(bytes, window_.data() + (offset - windowOffset_), count);
    return true;
}

bool BinaryFile::ReadFromStream(std::uint64_t offset, std::uint8_t* bytes, std::size_t count)
{
    // An earlier failed read would otherwise make the seek fail.
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(offset));
    stream_.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
    return stream_.gcount() == static_cast<std::streamsize>(count);
}

std::uint64_t BinaryFile::ReadLittleEndian(std::uint64_t offset, std::size_t count)
{
    // count must be at most 8.
    std::uint8_t bytes[8] = {};
    if (!Read(offset, bytes, count))
        return 0;
    std::uint64_t value = 0;
    // The last byte is the highest: 34 12 (hex) gives 0x1234.
    for (std::size_t i = count; i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

}  // namespace os
