// Reading little-endian values at given offsets of a file, every read
// checked against the file's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace os {

// A run of bytes inside a file.
struct FileRange {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// A read outside the file gives 0 and marks the file as failed, so a parser
// can read a whole header and check Ok() once afterwards.
class BinaryFile {
public:
    // An unreadable file, a folder or a missing path is a failed file of size 0.
    explicit BinaryFile(const std::string& path);

    std::uint64_t Size() const { return size_; }
    bool Ok() const { return ok_; }

    // True when size bytes from offset lie inside the file.
    bool Contains(std::uint64_t offset, std::uint64_t size) const;

    std::uint8_t U8(std::uint64_t offset) { return static_cast<std::uint8_t>(ReadLittleEndian(offset, 1)); }
    std::uint16_t U16(std::uint64_t offset) { return static_cast<std::uint16_t>(ReadLittleEndian(offset, 2)); }
    std::uint32_t U32(std::uint64_t offset) { return static_cast<std::uint32_t>(ReadLittleEndian(offset, 4)); }
    std::uint64_t U64(std::uint64_t offset) { return ReadLittleEndian(offset, 8); }

    // Fills count bytes from offset; false (and failed) when they do not lie
    // wholly inside the file or cannot be read.
    bool Read(std::uint64_t offset, std::uint8_t* bytes, std::size_t count);

private:
    std::uint64_t ReadLittleEndian(std::uint64_t offset, std::size_t count);
    bool ReadFromStream(std::uint64_t offset, std::uint8_t* bytes, std::size_t count);

    std::ifstream stream_;
    // The parsers read many small fields from a few places (headers, tables).
    // A stream drops its buffer at every seek, so each field would cost a read
    // of the system; the last block read is kept here instead.
    std::vector<std::uint8_t> window_;
    std::uint64_t windowOffset_ = 0;
    std::uint64_t size_ = 0;
    bool ok_ = false;
};

}  // namespace os
