// Values out of a version block read into memory, as VerQueryValueA gives
// them, wherever Windows' own is not there (Linux and the browser).
#ifndef _WIN32
#include "platform/os/VersionBlock.h"
#include "platform/os/VersionInfo.h"

namespace os {

bool QueryVersionBytes(const std::vector<std::uint8_t>& block, const std::string& subBlock,
                       std::vector<std::uint8_t>& value)
{
    const auto found = FindVersionValue(block, subBlock);
    if (!found)
        return false;
    value.assign(found->bytes.begin(), found->bytes.end());
    return true;
}

bool QueryVersionText(const std::vector<std::uint8_t>& block, const std::string& subBlock, std::string& value)
{
    const auto found = FindVersionValue(block, subBlock);
    if (!found)
        return false;
    value = VersionValueText(*found);
    return true;
}

}  // namespace os
#endif
