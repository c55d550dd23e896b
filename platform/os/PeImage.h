// Finding the version resource inside a Windows program image (.exe, .dll)
// on any platform, from the published PE/COFF layout.
#pragma once

#include "platform/os/BinaryFile.h"

#include <optional>

namespace os {

// The bytes of the image's version resource (type RT_VERSION, preferably
// name 1, its first language). Nothing when the file is not a PE image, has
// none, or any offset or size on the way points outside the file.
std::optional<FileRange> FindPeVersionResource(BinaryFile& file);

}  // namespace os
