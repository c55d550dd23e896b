// A file's version information, in three steps as Windows reads it: how big
// the block is, the block itself, and values out of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace os {

// Size in bytes of the file's version block; 0 when it has none or it cannot
// be read. Windows: GetFileVersionInfoSizeA. Elsewhere only the running
// program has one, made of the values its build gave it (its translation and
// product version); any other file has none.
std::uint32_t FileVersionInfoSize(const std::string& fileName);

// Reads the version block into block, at most block.size() bytes.
// Windows: GetFileVersionInfoA.
bool ReadFileVersionInfo(const std::string& fileName, std::vector<std::uint8_t>& block);

// Binary data at subBlock, e.g. "VarFileInfo\Translation". Windows: VerQueryValueA.
bool QueryVersionBytes(const std::vector<std::uint8_t>& block, const std::string& subBlock,
                       std::vector<std::uint8_t>& value);

// A text at subBlock, e.g. "\StringFileInfo\040E04E2\ProductVersion", in
// code page 1250 up to its NUL. Windows: VerQueryValueA.
bool QueryVersionText(const std::vector<std::uint8_t>& block, const std::string& subBlock, std::string& value);

}  // namespace os
