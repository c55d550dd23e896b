// Finding a named section inside an ELF file (a Linux program or library),
// from the published ELF layout.
#pragma once

#include "platform/os/BinaryFile.h"

#include <optional>
#include <string>

namespace os {

// The stored bytes of the section called name in a little-endian 32- or
// 64-bit ELF file. Nothing when the file is not such a file, has no such
// section, or its section table or the section lies outside the file.
std::optional<FileRange> FindElfSection(BinaryFile& file, const std::string& name);

}  // namespace os
