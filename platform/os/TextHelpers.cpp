/*
 * Trims, compares and splits plain text byte by byte, without any locale. Equality rests on the
 * prefix test, and the results of trimming are views into the caller's text.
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

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // With equal lengths, a prefix match covers the whole text.
    return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    // Also keeps the index below within text.
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(text[i]) != LowerAscii(prefix[i]))
            return false;
    return true;
}

std::string ByteToHex(std::uint8_t value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // For 0x2F the high half picks '2' and the low half 'F'.
    return {digits[value >> 4], digits[value & 0x0F]};
}

std::string FolderOf(std::string_view path)
{
#ifdef _WIN32
    const std::size_t separator = path.find_last_of("/\\");
    if (separator == std::string_view::npos)
        return ".\\";
#else
    const std::size_t separator = path.rfind('/');
    if (separator == std::string_view::npos)
        return "./";
#endif
    // Adding one keeps the separator, so "/b" gives "/" and not an empty folder.
    return std::string(path.substr(0, separator + 1));
}

}  // namespace os
