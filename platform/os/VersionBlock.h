// Reading values out of a version block: the VS_VERSIONINFO structure of the
// published Windows version-resource layout. Each node is wLength,
// wValueLength, wType (16-bit little-endian), a NUL-terminated UTF-16 key,
// padding to 32 bits, the value, padding, then the child nodes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace os {

struct VersionValue {
    std::span<const std::uint8_t> bytes;  // the value as stored in the block
    bool isText = false;                  // a UTF-16 text (wType 1), else binary data
};

// The value at subBlock, a path of keys separated by backslashes, as
// VerQueryValue reads it: "\" is the root's fixed file information,
// "VarFileInfo\Translation" the translation table,
// "\StringFileInfo\040E04E2\ProductVersion" a string. Keys match without
// regard to letter case; a leading backslash is optional. Nothing when a key
// is missing or any length or offset in the block is inconsistent.
std::optional<VersionValue> FindVersionValue(std::span<const std::uint8_t> block, const std::string& subBlock);

// A text value in code page 1250, up to its NUL; binary values are taken as
// 8-bit text. Characters outside the code page become '?'.
std::string VersionValueText(const VersionValue& value);

}  // namespace os
