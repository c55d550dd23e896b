#include "platform/os/PeImage.h"

#include "platform/os/LittleEndian.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace os {
namespace {

constexpr std::uint16_t kDosSignature = 0x5A4D;        // "MZ"
constexpr std::uint32_t kPeSignature = 0x00004550;     // "PE\0\0"
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;   // third entry of the data directories
constexpr std::uint32_t kVersionResourceType = 16;     // RT_VERSION
constexpr std::uint32_t kVersionResourceName = 1;      // VS_VERSION_INFO
constexpr std::uint32_t kHighBit = 0x80000000u;        // a name string / a subdirectory
constexpr std::uint64_t kSectionHeaderSize = 40;
constexpr std::uint64_t kResourceEntrySize = 8;

struct Section {
    std::uint64_t address = 0;    // where the section starts in the loaded image
    std::uint64_t rawSize = 0;    // how many of its bytes the file stores
    std::uint64_t rawOffset = 0;  // where they start in the file
};

// Maps addresses of the loaded image to offsets in the file through the
// section table.
class ImageMap {
public:
    ImageMap(BinaryFile& file, std::vector<Section> sections) : file_(file), sections_(std::move(sections)) {}

    // Nothing when the section table does not lie inside the file.
    static std::optional<ImageMap> Read(BinaryFile& file, std::uint64_t table, std::uint16_t count)
    {
        std::vector<std::uint8_t> bytes(count * kSectionHeaderSize);
        if (!file.Read(table, bytes.data(), bytes.size()))
            return std::nullopt;
        std::vector<Section> sections;
        for (std::size_t header = 0; header < bytes.size(); header += kSectionHeaderSize)
            sections.push_back({Le32(&bytes[header + 12]), Le32(&bytes[header + 16]), Le32(&bytes[header + 20])});
        return ImageMap(file, std::move(sections));
    }

    // The file offset of size bytes at rva, when they lie in one section's
    // stored data.
    std::optional<std::uint64_t> Offset(std::uint64_t rva, std::uint64_t size) const
    {
        for (const Section& section : sections_) {
            if (rva < section.address || rva - section.address > section.rawSize)
                continue;
            const std::uint64_t inside = rva - section.address;
            if (size <= section.rawSize - inside && file_.Contains(section.rawOffset + inside, size))
                return section.rawOffset + inside;
        }
        return std::nullopt;
    }

    // size bytes at rva; nothing when they do not lie in the file.
    std::optional<std::vector<std::uint8_t>> Bytes(std::uint64_t rva, std::uint64_t size)
    {
        const auto offset = Offset(rva, size);
        std::vector<std::uint8_t> bytes(offset ? size : 0);
        if (!offset || !file_.Read(*offset, bytes.data(), bytes.size()))
            return std::nullopt;
        return bytes;
    }

private:
    BinaryFile& file_;
    std::vector<Section> sections_;
};

struct ResourceEntry {
    std::uint32_t name = 0;    // an id, or a name string when the high bit is set
    std::uint32_t target = 0;  // a subdirectory when the high bit is set, else a data entry
};

// The entries of the resource directory at rva (named ones come first, then
// those with an id); nothing when any of them cannot be read.
std::optional<std::vector<ResourceEntry>> ReadDirectory(ImageMap& image, std::uint64_t rva)
{
    const auto header = image.Bytes(rva, 16);
    if (!header)
        return std::nullopt;
    const std::uint64_t count = Le16(&(*header)[12]) + Le16(&(*header)[14]);
    const auto table = image.Bytes(rva + 16, count * kResourceEntrySize);
    if (!table)
        return std::nullopt;
    std::vector<ResourceEntry> entries;
    for (std::size_t entry = 0; entry < table->size(); entry += kResourceEntrySize)
        entries.push_back({Le32(&(*table)[entry]), Le32(&(*table)[entry + 4])});
    return entries;
}

// The entry with this id, or with wanted absent the first entry.
std::optional<ResourceEntry> Choose(const std::vector<ResourceEntry>& entries, std::optional<std::uint32_t> wanted,
                                    bool subdirectory)
{
    auto found = entries.end();
    if (wanted)
        found = std::find_if(entries.begin(), entries.end(), [&](const ResourceEntry& e) { return e.name == *wanted; });
    else if (!entries.empty())
        found = entries.begin();
    if (found == entries.end() || ((found->target & kHighBit) != 0) != subdirectory)
        return std::nullopt;
    return *found;
}

}  // namespace

std::optional<FileRange> FindPeVersionResource(BinaryFile& file)
{
    if (file.U16(0) != kDosSignature)
        return std::nullopt;
    const std::uint64_t peHeader = file.U32(0x3C);
    if (file.U32(peHeader) != kPeSignature)
        return std::nullopt;
    const std::uint64_t coffHeader = peHeader + 4;
    const std::uint16_t sectionCount = file.U16(coffHeader + 2);
    const std::uint16_t optionalHeaderSize = file.U16(coffHeader + 16);
    const std::uint64_t optionalHeader = coffHeader + 20;
    const std::uint16_t magic = file.U16(optionalHeader);
    if (!file.Ok() || (magic != kPe32Magic && magic != kPe32PlusMagic))
        return std::nullopt;

    const std::uint64_t directoryCountField = magic == kPe32Magic ? 92 : 108;
    const std::uint64_t resourceDirectory = directoryCountField + 4 + kResourceDirectoryIndex * 8;
    if (file.U32(optionalHeader + directoryCountField) <= kResourceDirectoryIndex
        || resourceDirectory + 8 > optionalHeaderSize)
        return std::nullopt;
    const std::uint64_t resourceRva = file.U32(optionalHeader + resourceDirectory);
    if (!file.Ok() || resourceRva == 0)
        return std::nullopt;

    auto image = ImageMap::Read(file, optionalHeader + optionalHeaderSize, sectionCount);
    if (!image)
        return std::nullopt;
    const auto types = ReadDirectory(*image, resourceRva);
    const auto type = types ? Choose(*types, kVersionResourceType, true) : std::nullopt;
    if (!type)
        return std::nullopt;
    const auto names = ReadDirectory(*image, resourceRva + (type->target & ~kHighBit));
    if (!names)
        return std::nullopt;
    auto name = Choose(*names, kVersionResourceName, true);
    if (!name)
        name = Choose(*names, std::nullopt, true);
    if (!name)
        return std::nullopt;
    const auto languages = ReadDirectory(*image, resourceRva + (name->target & ~kHighBit));
    const auto language = languages ? Choose(*languages, std::nullopt, false) : std::nullopt;
    if (!language)
        return std::nullopt;

    const std::uint64_t dataEntry = resourceRva + language->target;
    const auto data = image->Bytes(dataEntry, 8);
    if (!data)
        return std::nullopt;
    const std::uint32_t dataSize = Le32(&(*data)[4]);
    const auto offset = image->Offset(Le32(&(*data)[0]), dataSize);
    if (!offset)
        return std::nullopt;
    return FileRange{*offset, dataSize};
}

}  // namespace os
