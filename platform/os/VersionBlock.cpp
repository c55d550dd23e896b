/*
 * Looks up one value in a version block held in memory and turns text values into 8-bit code page
 * 1250. FindVersionValue checks the root node, splits the path into UTF-16 keys and goes down one
 * level for each key, while BlockReader holds each node it meets to its parent's bounds. Nodes
 * after the matching one are not read. The result is a view into the caller's bytes, which must
 * outlive it; VersionValueText makes an independent string from it.
 */
#include "platform/os/VersionBlock.h"

#include "platform/os/LittleEndian.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace os {
namespace {

constexpr std::size_t kHeaderSize = 6;     // wLength, wValueLength, wType
constexpr std::uint16_t kTextType = 1;
constexpr char kRootKey[] = "VS_VERSION_INFO";

// Unicode of the code page 1250 characters 0x80 to 0xFF (0: not assigned).
constexpr std::array<char16_t, 128> kCodePage1250 = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

char16_t FromCodePage1250(char c)
{
    // The cast comes first because char may be signed: 0x8A would otherwise be negative and pass
    // for ASCII. As a byte it gives index 10 in the table, 0x0160.
    const auto byte = static_cast<std::uint8_t>(c);
    return byte < 0x80 ? byte : kCodePage1250[byte - 0x80];
}

char ToCodePage1250(char16_t unit)
{
    // This test also keeps unit 0 out of the search below, where it would match the first
    // unassigned entry and come back as 0x81.
    if (unit < 0x80)
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < kCodePage1250.size(); ++i)
        if (kCodePage1250[i] == unit)
            return static_cast<char>(0x80 + i);
    return '?';
}

char16_t FoldAscii(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit; }

std::size_t AlignTo32Bits(std::size_t offset) { return (offset + 3) & ~static_cast<std::size_t>(3); }

// One node, all its offsets from the block's start and inside its bounds.
struct Node {
    std::u16string key;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    std::size_t childrenBegin = 0;
    std::size_t end = 0;
    bool isText = false;
};

class BlockReader {
public:
    explicit BlockReader(std::span<const std::uint8_t> block) : block_(block) {}

    // The node at begin, which must end by limit; nothing when it does not.
    std::optional<Node> ReadNode(std::size_t begin, std::size_t limit) const
    {
        // begin is compared with limit before the subtraction, which is unsigned and would wrap
        // round to a huge size. Past this test the three header fields can be read.
        if (limit > block_.size() || begin > limit || limit - begin < kHeaderSize)
            return std::nullopt;
        const std::size_t length = U16(begin);
        const std::size_t valueLength = U16(begin + 2);
        Node node;
        node.isText = U16(begin + 4) == kTextType;
        // A length below 6 would end the node inside its own header. As accepted lengths are at
        // least 6, FindChild moves forward with every child it reads.
        if (length < kHeaderSize || length > limit - begin)
            return std::nullopt;
        node.end = begin + length;

        std::size_t at = begin + kHeaderSize;
        for (;; at += 2) {
            if (node.end - at < 2)
                return std::nullopt;  // the key has no NUL inside the node
            const char16_t unit = U16(at);
            if (unit == 0)
                break;
            node.key += unit;
        }
        // at is on the key's NUL, so the value begins after it, rounded up to a multiple of 4. A
        // node without a value may end before that padding, hence the cut to node.end, which also
        // keeps the subtractions below from wrapping.
        node.valueBegin = std::min(AlignTo32Bits(at + 2), node.end);
        // A text's length counts characters. Some resource tools counted its
        // bytes instead, so a text is cut at the node's end; binary data is not.
        const std::size_t valueBytes = node.isText ? valueLength * 2 : valueLength;
        if (valueBytes > node.end - node.valueBegin && !node.isText)
            return std::nullopt;
        node.valueEnd = node.valueBegin + std::min(valueBytes, node.end - node.valueBegin);
        node.childrenBegin = std::min(AlignTo32Bits(node.valueEnd), node.end);
        return node;
    }

    // The child of parent whose key is name; nothing when there is none or a
    // child before it is malformed.
    std::optional<Node> FindChild(const Node& parent, const std::u16string& name) const
    {
        std::size_t at = parent.childrenBegin;
        // Rounding up can carry at past the parent's end, so that is tested before the
        // subtraction. Fewer than 6 bytes left over are passed over, not taken for a malformed
        // child.
        while (at < parent.end && parent.end - at >= kHeaderSize) {
            const auto child = ReadNode(at, parent.end);
            if (!child)
                return std::nullopt;
            if (SameKey(child->key, name))
                return child;
            at = AlignTo32Bits(child->end);
        }
        return std::nullopt;
    }

private:
    std::uint16_t U16(std::size_t at) const { return Le16(&block_[at]); }

    static bool SameKey(const std::u16string& a, const std::u16string& b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (FoldAscii(a[i]) != FoldAscii(b[i]))
                return false;
        return true;
    }

    std::span<const std::uint8_t> block_;
};

std::vector<std::u16string> PathKeys(const std::string& subBlock)
{
    std::vector<std::u16string> keys;
    std::u16string key;
    // The added backslash closes the last key, and empty pieces are dropped: "\" gives no keys,
    // which leaves FindVersionValue at the root, and "\a\b" gives the same two keys as "a\b".
    for (const char c : subBlock + '\\') {
        if (c != '\\') {
            key += FromCodePage1250(c);
        } else if (!key.empty()) {
            keys.push_back(key);
            key.clear();
        }
    }
    return keys;
}

}  // namespace

std::optional<VersionValue> FindVersionValue(std::span<const std::uint8_t> block, const std::string& subBlock)
{
    const BlockReader reader(block);
    auto node = reader.ReadNode(0, block.size());
    // The root's key must match in letter case too, unlike the keys below it; the - 1 leaves out
    // the array's closing NUL.
    if (!node || node->key != std::u16string(std::begin(kRootKey), std::end(kRootKey) - 1))
        return std::nullopt;
    for (const std::u16string& key : PathKeys(subBlock)) {
        node = reader.FindChild(*node, key);
        if (!node)
            return std::nullopt;
    }
    return VersionValue{block.subspan(node->valueBegin, node->valueEnd - node->valueBegin), node->isText};
}

std::string VersionValueText(const VersionValue& value)
{
    std::string text;
    if (!value.isText) {
        for (const std::uint8_t byte : value.bytes) {
            if (byte == 0)
                break;
            text += static_cast<char>(byte);
        }
        return text;
    }
    // Units are stored low byte first, and an odd byte at the end is ignored. A text cut at its
    // node's end may have no NUL, so the size must end the loop too.
    for (std::size_t at = 0; at + 1 < value.bytes.size(); at += 2) {
        const auto unit = static_cast<char16_t>(value.bytes[at] | value.bytes[at + 1] << 8);
        if (unit == 0)
            break;
        text += ToCodePage1250(unit);
    }
    return text;
}

}  // namespace os
