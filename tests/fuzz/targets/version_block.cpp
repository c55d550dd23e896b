// The version block reader on any bytes: every value found lies inside the
// block, and its text can always be taken.
#include "platform/os/VersionBlock.h"
#include "tests/fuzz/targets/FuzzCheck.h"

#include <cstdint>
#include <string>

namespace {

void findAndCheck(std::span<const std::uint8_t> block, const std::string& path)
{
    const auto value = os::FindVersionValue(block, path);
    if (!value)
        return;
    FUZZ_CHECK(value->bytes.empty() ||
               (value->bytes.data() >= block.data() &&
                value->bytes.data() + value->bytes.size() <= block.data() + block.size()));
    (void)os::VersionValueText(*value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses how much of the rest is a sub-block path of one's own.
    if (size == 0)
        return 0;
    const std::size_t pathLength = data[0] % 40 < size - 1 ? data[0] % 40 : 0;
    const std::string ownPath(reinterpret_cast<const char*>(data + 1), pathLength);
    const std::span<const std::uint8_t> block(data + 1 + pathLength, size - 1 - pathLength);

    for (const char* path : {"\\", "VarFileInfo\\Translation", "\\StringFileInfo\\040E04E2\\ProductVersion",
                             "\\StringFileInfo\\040904B0\\ProductVersion", "StringFileInfo"})
        findAndCheck(block, path);
    findAndCheck(block, ownPath);
    return 0;
}
