/*
 * Tells from a settings file's first two bytes whether it is UTF-16, turns such a file into UTF-8
 * for the INI code, and turns the edited text back into the file's bytes. Decoding joins surrogate
 * pairs into one character and encoding splits them again. The encoding that was detected has to
 * be kept and given to both directions, since decoding drops the mark and the text no longer shows
 * it. Eight-bit text passes through both ways untouched.
 */
#include "settings/IniEncoding.h"

#include <cstdint>

namespace ini {
namespace {

constexpr std::string_view littleEndianMark = "\xFF\xFE";
constexpr std::string_view bigEndianMark = "\xFE\xFF";

// Unpaired surrogates lie below 0x10000, so they take the three-byte branch like other characters
// of that range.
void appendUtf8(std::string& text, std::uint32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The unit must be below 0x10000, as higher bits would be lost in the casts.
void appendUnit(std::string& bytes, std::uint32_t unit, bool bigEndian)
{
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
}

bool isHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The character of the UTF-8 sequence at text[at] and its length; a byte that
// begins no complete sequence is one character of its own number. Surrogates
// are taken too, as DecodeIniText writes the unpaired ones.
std::uint32_t nextCharacter(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t first = byte(at);
    length = 1;
    if (first < 0x80)
        return first;
    // Continuation bytes (0x80 to 0xBF), 0xC0, 0xC1 and bytes from 0xF5 up give 0: none of them
    // can begin a sequence.
    length = first >= 0xF0 && first < 0xF5 ? 4 : first >= 0xE0 && first < 0xF0 ? 3 : first >= 0xC2 && first < 0xE0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) {
        length = 1;
        return first;
    }
    // The shift leaves the first byte's payload bits: for E2 82 AC the mask is 0x0F, giving 2,
    // then 0x82, then 0x20AC.
    std::uint32_t code = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            length = 1;
            return first;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms and numbers beyond Unicode are not sequences.
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 80 gives 0, below 0x800, and F4 90 80 80 gives 0x110000. Length 1 makes the bytes
    // after the first be looked at afresh.
    if (code < smallest[length] || code > 0x10FFFF) {
        length = 1;
        return first;
    }
    return code;
}

}  // namespace

IniEncoding DetectIniEncoding(std::string_view bytes)
{
    if (bytes.starts_with(littleEndianMark))
        return IniEncoding::Utf16LittleEndian;
    if (bytes.starts_with(bigEndianMark))
        return IniEncoding::Utf16BigEndian;
    return IniEncoding::EightBit;
}

std::string DecodeIniText(std::string_view bytes, IniEncoding encoding)
{
    if (encoding == IniEncoding::EightBit)
        return std::string(bytes);
    const bool bigEndian = encoding == IniEncoding::Utf16BigEndian;
    // The bytes must still begin with the mark that detection found, as two are dropped unchecked.
    bytes.remove_prefix(2);
    const std::size_t units = bytes.size() / 2;
    const auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto first = static_cast<std::uint8_t>(bytes[2 * i]);
        const auto second = static_cast<std::uint8_t>(bytes[2 * i + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint32_t current = unit(i);
        // D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600. The bound on i + 1 keeps a high
        // surrogate in the last unit from reading past the end.
        if (isHighSurrogate(current) && i + 1 < units && isLowSurrogate(unit(i + 1))) {
            appendUtf8(text, 0x10000 + ((current - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else {
            appendUtf8(text, current);
        }
    }
    if (bytes.size() % 2 != 0)
        appendUtf8(text, static_cast<std::uint8_t>(bytes.back()));
    return text;
}

std::string EncodeIniText(std::string_view text, IniEncoding encoding)
{
    if (encoding == IniEncoding::EightBit)
        return std::string(text);
    const bool bigEndian = encoding == IniEncoding::Utf16BigEndian;
    std::string bytes(bigEndian ? bigEndianMark : littleEndianMark);
    // Enough for any text: no character takes more UTF-16 units than it has bytes here.
    bytes.reserve(2 + 2 * text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        const std::uint32_t code = nextCharacter(text, at, length);
        at += length;
        if (code >= 0x10000) {
            // 0x1F600 leaves 0xF600, whose upper part 0x3D gives D83D and lower ten bits 0x200
            // give DE00.
            appendUnit(bytes, 0xD800 + ((code - 0x10000) >> 10), bigEndian);
            appendUnit(bytes, 0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian);
        } else {
            appendUnit(bytes, code, bigEndian);
        }
    }
    return bytes;
}

}  // namespace ini
