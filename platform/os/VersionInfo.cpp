#include "platform/os/VersionInfo.h"

#ifdef _WIN32
#include <windows.h>

#include <cstring>
#else
#include "platform/os/ProcessInfo.h"
#include "platform/os/TextHelpers.h"

#include <algorithm>
#include <string_view>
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

// Off Windows no file carries version information but this program, and its
// values are the build's own (cmake/VersionBlock.cmake): the block is the
// translation, language then code page as little-endian 16-bit words, and
// after it the product version.
std::vector<std::uint8_t> OwnBlock()
{
    constexpr unsigned language = PLUSSZO_VERSION_LANGUAGE;
    constexpr unsigned codePage = PLUSSZO_VERSION_CODE_PAGE;
    constexpr std::string_view productVersion = PLUSSZO_VERSION;
    std::vector<std::uint8_t> block{language & 0xFF, language >> 8, codePage & 0xFF, codePage >> 8};
    block.insert(block.end(), productVersion.begin(), productVersion.end());
    return block;
}

// Where a value sits, keys compared as VerQueryValue compares them: any
// letter case, the leading backslash optional.
bool IsSubBlock(std::string_view subBlock, std::string_view path)
{
    if (subBlock.starts_with('\\'))
        subBlock.remove_prefix(1);
    return SameIgnoringCase(subBlock, path);
}

// The string table of the block's translation, as GetVersionString names it.
std::string StringTable(const std::vector<std::uint8_t>& block)
{
    return "StringFileInfo\\" + ByteToHex(block[1]) + ByteToHex(block[0]) + ByteToHex(block[3]) + ByteToHex(block[2]);
}

}  // namespace

std::uint32_t FileVersionInfoSize(const std::string& fileName)
{
    return fileName == ExecutablePath() ? static_cast<std::uint32_t>(OwnBlock().size()) : 0;
}

bool ReadFileVersionInfo(const std::string& fileName, std::vector<std::uint8_t>& block)
{
    if (fileName != ExecutablePath())
        return false;
    const std::vector<std::uint8_t> own = OwnBlock();
    std::copy_n(own.begin(), std::min(own.size(), block.size()), block.begin());
    return true;
}

bool QueryVersionBytes(const std::vector<std::uint8_t>& block, const std::string& subBlock,
                       std::vector<std::uint8_t>& value)
{
    if (block != OwnBlock() || !IsSubBlock(subBlock, "VarFileInfo\\Translation"))
        return false;
    value.assign(block.begin(), block.begin() + 4);
    return true;
}

bool QueryVersionText(const std::vector<std::uint8_t>& block, const std::string& subBlock, std::string& value)
{
    if (block != OwnBlock() || !IsSubBlock(subBlock, StringTable(block) + "\\ProductVersion"))
        return false;
    value.assign(block.begin() + 4, block.end());
    return true;
}
#endif

}  // namespace os
