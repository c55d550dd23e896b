/*
 * Looks up a file's product version in two steps: the translation entry gives the language key,
 * and that key names the string block holding the text.
 */
#include "common/VersionText.h"

#include "platform/os/TextHelpers.h"
#include "platform/os/VersionInfo.h"

#include <cstdint>
#include <vector>

std::string GetVersionString(const std::string& fileName)
{
    try {
        const std::uint32_t size = os::FileVersionInfoSize(fileName);
        if (size == 0)
            return {};
        std::vector<std::uint8_t> block(size, 0);
        os::ReadFileVersionInfo(fileName, block);

        // The first translation: language identifier, then code page, each a
        // little-endian 16-bit word, written as eight hexadecimal digits.
        std::vector<std::uint8_t> translation;
        // Four bytes are needed because the key below is built from indexes 0 to 3.
        if (!os::QueryVersionBytes(block, "VarFileInfo\\Translation", translation) || translation.size() < 4)
            return {};
        // The high byte of each word goes first: bytes 09 04 52 03 give "04090352".
        const std::string language = os::ByteToHex(translation[1]) + os::ByteToHex(translation[0]) + os::ByteToHex(translation[3])
                                     + os::ByteToHex(translation[2]);

        std::string productVersion;
        if (!os::QueryVersionText(block, "\\StringFileInfo\\" + language + "\\ProductVersion", productVersion))
            return {};
        return std::string(os::Trim(productVersion, os::IsControlOrSpace));
    } catch (...) {
        // An exception at any step ends like missing version information, so callers need no
        // handler.
        return {};
    }
}
