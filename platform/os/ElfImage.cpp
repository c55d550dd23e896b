/*
 * Finds a section of a little-endian ELF file by name and gives the range of its bytes. The file
 * header leads to the section table, one entry of that table leads to the section names, and each
 * entry's name is then compared with the wanted one. 32-bit and 64-bit files share this code, with
 * the field positions taken from a Layout.
 */
#include "platform/os/ElfImage.h"

#include <algorithm>
#include <vector>

namespace os {
namespace {

// The bytes 7F 45 4C 46 as U32 reads them, lowest byte first.
constexpr std::uint32_t kElfMagic = 0x464C457F;  // "\x7F" "ELF"
constexpr std::uint8_t kClass32 = 1;
constexpr std::uint8_t kClass64 = 2;
constexpr std::uint8_t kLittleEndian = 1;
constexpr std::uint32_t kNoBits = 8;             // SHT_NOBITS: a section without stored bytes

// One section header as the file states it; bytes is unchecked until HasStoredBytes compares it
// with the file.
struct Section {
    std::uint32_t name = 0;  // offset of its name in the section-name table
    std::uint32_t type = 0;
    FileRange bytes;
};

// Where the fields lie in the file header and in one section header.
struct Layout {
    std::uint64_t tableOffsetField, entrySizeField, countField, namesIndexField;
    std::uint64_t minimumEntrySize, sectionOffsetField;
    bool wide;  // 8-byte offsets and sizes
};

constexpr Layout kLayout32{0x20, 0x2E, 0x30, 0x32, 40, 0x10, false};
constexpr Layout kLayout64{0x28, 0x3A, 0x3C, 0x3E, 64, 0x18, true};

Section ReadSection(BinaryFile& file, const Layout& layout, std::uint64_t header)
{
    Section section;
    section.name = file.U32(header);
    section.type = file.U32(header + 4);
    // The size directly follows the offset, so its distance is the width of one field.
    const std::uint64_t offset = header + layout.sectionOffsetField;
    if (layout.wide)
        section.bytes = {file.U64(offset), file.U64(offset + 8)};
    else
        section.bytes = {file.U32(offset), file.U32(offset + 4)};
    return section;
}

bool HasStoredBytes(const BinaryFile& file, const Section& section)
{
    return section.type != kNoBits && file.Contains(section.bytes.offset, section.bytes.size);
}

}  // namespace

std::optional<FileRange> FindElfSection(BinaryFile& file, const std::string& name)
{
    if (file.U32(0) != kElfMagic)
        return std::nullopt;
    const std::uint8_t elfClass = file.U8(4);
    if (file.U8(5) != kLittleEndian || (elfClass != kClass32 && elfClass != kClass64))
        return std::nullopt;
    const Layout& layout = elfClass == kClass64 ? kLayout64 : kLayout32;

    const std::uint64_t table = layout.wide ? file.U64(layout.tableOffsetField) : file.U32(layout.tableOffsetField);
    const std::uint64_t entrySize = file.U16(layout.entrySizeField);
    // Count and entry size are 16-bit fields, so their product cannot overflow 64 bits. A count of
    // 0 is refused below, since no names index is smaller.
    const std::uint64_t count = file.U16(layout.countField);
    const std::uint64_t namesIndex = file.U16(layout.namesIndexField);
    // The whole table must be there: a file cut short is not trusted.
    if (!file.Ok() || entrySize < layout.minimumEntrySize || namesIndex >= count
        || !file.Contains(table, count * entrySize))
        return std::nullopt;

    const Section names = ReadSection(file, layout, table + namesIndex * entrySize);
    if (!file.Ok() || !HasStoredBytes(file, names))
        return std::nullopt;

    // One byte longer than the name, for its closing zero: without it, a search for .text would
    // also match .text2.
    std::vector<std::uint8_t> candidate(name.size() + 1);
    for (std::uint64_t i = 0; i < count; ++i) {
        const Section section = ReadSection(file, layout, table + i * entrySize);
        if (!file.Ok())
            return std::nullopt;
        // The name offset is compared first so that the subtraction cannot wrap. An entry whose
        // name would run past the name table is passed over, and the search goes on.
        if (!HasStoredBytes(file, section) || section.name > names.bytes.size
            || candidate.size() > names.bytes.size - section.name)
            continue;
        if (!file.Read(names.bytes.offset + section.name, candidate.data(), candidate.size()))
            return std::nullopt;
        // The first match in table order wins.
        if (candidate.back() == 0 && std::equal(name.begin(), name.end(), candidate.begin(),
                                                   [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
            return section.bytes;
    }
    return std::nullopt;
}

}  // namespace os
