#include "BinaryFile.h"

#include <filesystem>

namespace os {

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
    return size <= size_ && offset <= size_ - size;
}

bool BinaryFile::Read(std::uint64_t offset, std::uint8_t* bytes, std::size_t count)
{
    if (!ok_ || !Contains(offset, count)) {
        ok_ = false;
        return false;
    }
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(offset));
    stream_.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
    ok_ = stream_.gcount() == static_cast<std::streamsize>(count);
    return ok_;
}

std::uint64_t BinaryFile::ReadLittleEndian(std::uint64_t offset, std::size_t count)
{
    std::uint8_t bytes[8] = {};
    if (!Read(offset, bytes, count))
        return 0;
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

}  // namespace os
