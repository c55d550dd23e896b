// Version information in the browser: there is no program file, so the
// program's version block is part of its memory (cmake/VersionBlock.cmake
// puts it there) and is read from there for the program's own path. Other
// files have none. The values are read out of the block as on Linux
// (os/VersionQuery.cpp).
#include "platform/os/VersionInfo.h"

#include "platform/os/ProcessInfo.h"

#include <algorithm>
#include <cstddef>

extern const unsigned char plusszoVersionBlock[];
extern const std::size_t plusszoVersionBlockSize;

namespace os {

namespace {
bool isTheProgram(const std::string& fileName) { return fileName == ExecutablePath(); }
}  // namespace

std::uint32_t FileVersionInfoSize(const std::string& fileName)
{
    return isTheProgram(fileName) ? static_cast<std::uint32_t>(plusszoVersionBlockSize) : 0;
}

bool ReadFileVersionInfo(const std::string& fileName, std::vector<std::uint8_t>& block)
{
    if (!isTheProgram(fileName))
        return false;
    std::copy_n(plusszoVersionBlock, std::min(block.size(), plusszoVersionBlockSize), block.begin());
    return true;
}

}  // namespace os
