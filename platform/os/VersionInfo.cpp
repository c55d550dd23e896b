/*
 * Finds a file's version block, copies it into the caller's buffer and, on Windows, takes values
 * out of it. A caller asks for the size, makes the buffer that big, reads into it and then queries
 * it; the read does not enlarge the buffer. Windows hands each step to its own version functions,
 * while elsewhere the block is located in the file anew for both the size and the read.
 */
#include "platform/os/VersionInfo.h"

#ifdef _WIN32
#include <windows.h>

#include <cstring>
#else
#include "platform/os/BinaryFile.h"
#include "platform/os/ElfImage.h"
#include "platform/os/PeImage.h"
#include "platform/os/VersionBlock.h"

#include <algorithm>
#include <optional>
#endif

namespace os {

#ifdef _WIN32
namespace {

// On success data points into block, so it holds only as long as block is neither changed nor
// freed.
bool Query(const std::vector<std::uint8_t>& block, const std::string& subBlock, const char*& data, UINT& length)
{
    void* value = nullptr;
    length = 0;
    if (block.empty() || !VerQueryValueA(block.data(), subBlock.c_str(), &value, &length) || value == nullptr)
        return false;
    data = static_cast<const char*>(value);
    return true;
}

}  // namespace

std::uint32_t FileVersionInfoSize(const std::string& fileName)
{
    DWORD handle = 0;
    return GetFileVersionInfoSizeA(fileName.c_str(), &handle);
}

bool ReadFileVersionInfo(const std::string& fileName, std::vector<std::uint8_t>& block)
{
    return !block.empty()
           && GetFileVersionInfoA(fileName.c_str(), 0, static_cast<DWORD>(block.size()), block.data()) != FALSE;
}

bool QueryVersionBytes(const std::vector<std::uint8_t>& block, const std::string& subBlock,
                       std::vector<std::uint8_t>& value)
{
    const char* data = nullptr;
    UINT length = 0;
    if (!Query(block, subBlock, data, length))
        return false;
    value.assign(data, data + length);
    return true;
}

bool QueryVersionText(const std::vector<std::uint8_t>& block, const std::string& subBlock, std::string& value)
{
    const char* data = nullptr;
    UINT length = 0;
    if (!Query(block, subBlock, data, length))
        return false;
    // length counts characters, the NUL included when there is one.
    value.assign(data, strnlen(data, length));
    return true;
}
#else
namespace {

// Version blocks are at most 64 KiB (their length is a 16-bit field); a
// bigger range is a damaged file, not a reason to allocate.
constexpr std::uint64_t kLargestVersionBlock = 0x10000;

std::optional<FileRange> LocateVersionBlock(BinaryFile& file)
{
    // The ELF section is looked for only when no PE resource is found; a PE resource of a refused
    // size does not lead on to it.
    std::optional<FileRange> range = FindPeVersionResource(file);
    if (!range)
        range = FindElfSection(file, kVersionSectionName);
    if (!range || range->size == 0 || range->size > kLargestVersionBlock)
        return std::nullopt;
    return range;
}

}  // namespace

std::uint32_t FileVersionInfoSize(const std::string& fileName)
{
    BinaryFile file(fileName);
    const auto range = LocateVersionBlock(file);
    // The cast loses nothing, as LocateVersionBlock lets through at most 65536 bytes.
    return range ? static_cast<std::uint32_t>(range->size) : 0;
}

bool ReadFileVersionInfo(const std::string& fileName, std::vector<std::uint8_t>& block)
{
    BinaryFile file(fileName);
    const auto range = LocateVersionBlock(file);
    if (!range)
        return false;
    // A smaller buffer gets only the first part of the block; in a bigger one the bytes past the
    // block are not asked for.
    const std::size_t count = std::min<std::uint64_t>(range->size, block.size());
    return file.Read(range->offset, block.data(), count);
}

// QueryVersionBytes and QueryVersionText: VersionQuery.cpp.
#endif

}  // namespace os
