// The ELF reader on any file: a section it finds lies inside the file.
#include "platform/os/ElfImage.h"
#include "tests/fuzz/targets/FuzzCheck.h"
#include "tests/fuzz/targets/ScratchFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    os::BinaryFile file(WriteScratchFile(data, size));
    for (const char* name : {".plusszo_version", ".text", ""}) {
        const auto range = os::FindElfSection(file, name);
        if (range)
            FUZZ_CHECK(range->offset <= size && range->size <= size - range->offset);
    }
    return 0;
}
