// Test files in UTF-16, written from 8-bit text.
#pragma once

#include <string>
#include <string_view>

// 8-bit text as UTF-16 code units, one per byte, without a byte-order mark.
inline std::string Units(std::string_view text, bool bigEndian = false)
{
    std::string bytes;
    for (const char c : text) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

// The same with the byte-order mark first.
inline std::string Utf16(std::string_view text, bool bigEndian = false)
{
    return std::string(bigEndian ? "\xFE\xFF" : "\xFF\xFE") + Units(text, bigEndian);
}
