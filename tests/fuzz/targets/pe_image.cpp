// The PE reader on any file: the version resource it finds lies inside the file.
#include "platform/os/PeImage.h"
#include "tests/fuzz/targets/FuzzCheck.h"
#include "tests/fuzz/targets/ScratchFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    os::BinaryFile file(WriteScratchFile(data, size));
    const auto range = os::FindPeVersionResource(file);
    if (range)
        FUZZ_CHECK(range->offset <= size && range->size <= size - range->offset);
    return 0;
}
