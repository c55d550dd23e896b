/*
 * Trims by narrowing the view, so the result still points into the caller's text, and writes a
 * byte as its two four-bit halves.
 */
#include "platform/os/TextHelpers.h"

namespace os {

std::string_view Trim(std::string_view text, TrimmedCharacter trimmed)
{
    while (!text.empty() && trimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && trimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ByteToHex(std::uint8_t value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4], digits[value & 0x0F]};
}

}  // namespace os
