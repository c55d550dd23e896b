// The bitmap reader on any bytes: every row it finds lies inside them.
#include "platform/os/BmpImage.h"
#include "tests/fuzz/targets/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto layout = os::FindBmp24Pixels(std::span(data, size));
    if (layout) {
        const std::size_t rowBytes = static_cast<std::size_t>(layout->width) * 3;
        FUZZ_CHECK(layout->width > 0 && layout->height > 0 && layout->stride >= rowBytes);
        for (int y : {0, layout->height - 1})
            FUZZ_CHECK(layout->RowOffset(y) <= size && rowBytes <= size - layout->RowOffset(y));
    }
    return 0;
}
