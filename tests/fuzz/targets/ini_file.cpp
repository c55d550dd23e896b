// The INI text reader and in-place writer on any file text: a written value
// reads back (without one pair of quotes around it), every other value and
// every other line stays as it was, and the file functions write exactly what
// the text functions compute, in the file's own encoding: a UTF-16 file is
// worked on as UTF-8 text and comes back byte for byte where it is unchanged.
#include "settings/IniEncoding.h"
#include "settings/IniFile.h"
#include "settings/IniText.h"
#include "platform/os/TextHelpers.h"
#include "tests/fuzz/targets/FuzzCheck.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Names and values without the blanks that Windows trims around them.
std::string_view trimmed(std::string_view text) { return os::Trim(text, os::IsIniBlank); }

// A value in one pair of matching quotes reads back without them.
std::string_view unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// A name the program could write: one line, no blanks around it; a key has no
// '=' and does not look like a section header.
bool usableName(std::string_view name, bool isKey)
{
    if (name.empty() || trimmed(name) != name || name.find_first_of("\r\n") != std::string_view::npos)
        return false;
    return !isKey || (name.find('=') == std::string_view::npos && name.front() != '[');
}

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        result.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return result;
}

// Lines of before not kept at the same place at the start or the end of after,
// and lines of after that are new.
void changedLines(std::string_view before, std::string_view after, std::size_t& removed, std::size_t& added)
{
    const auto a = lines(before);
    const auto b = lines(after);
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    removed = a.size() - prefix - suffix;
    added = b.size() - prefix - suffix;
}

// A folder of the run's own, so that what else lies in a shared one cannot
// change the paths the file functions take; removed when the run ends.
class ScratchFolder {
public:
    ScratchFolder() : folder_((access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/plusszo-fuzz-XXXXXX"))
    {
        if (mkdtemp(folder_.data()) == nullptr)
            std::abort();
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string File() const { return folder_ + "/plusszo.ini"; }

private:
    std::string folder_;
};

const std::string& scratchPath()
{
    static const ScratchFolder folder;
    static const std::string path = folder.File();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // section NUL key NUL value NUL other-section NUL other-key NUL file text
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (int i = 0; i < 5; ++i) {
        const std::size_t end = input.find('\0', start);
        if (end == std::string::npos)
            return 0;
        fields.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    const std::string& section = fields[0];
    const std::string& key = fields[1];
    const std::string& value = fields[2];
    const std::string& otherSection = fields[3];
    const std::string& otherKey = fields[4];
    const std::string text = input.substr(start);
    if (!usableName(section, false) || !usableName(key, true) || value.find_first_of("\r\n") != std::string::npos)
        return 0;

    const std::string written = ini::IniTextWithValue(text, section, key, value, "\n");
    const auto readBack = ini::IniTextValue(written, section, key);
    FUZZ_CHECK(readBack && *readBack == unquoted(trimmed(value)));
    FUZZ_CHECK(ini::IniTextWithValue(written, section, key, value, "\n") == written);
    if (!(sameName(section, otherSection) && sameName(key, otherKey)))
        FUZZ_CHECK(ini::IniTextValue(written, otherSection, otherKey) == ini::IniTextValue(text, otherSection, otherKey));

    std::size_t removed = 0;
    std::size_t added = 0;
    changedLines(text, written, removed, added);
    FUZZ_CHECK(removed <= 1 && added <= 3);

    const ini::IniEncoding encoding = ini::DetectIniEncoding(text);
    const std::string decoded = ini::DecodeIniText(text, encoding);
    if (encoding != ini::IniEncoding::EightBit && text.size() % 2 == 0)
        FUZZ_CHECK(ini::EncodeIniText(decoded, encoding) == text);

    // The file functions: only now and then, as each write goes to the disk.
    if (data[0] % 8 == 0) {
        const std::string path = scratchPath();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        FUZZ_CHECK(ini::IniWriteString(path, section, key, value));
        std::ifstream file(path, std::ios::binary);
        const std::string onDisk{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const std::string expected =
            encoding == ini::IniEncoding::EightBit
                ? written
                : ini::EncodeIniText(ini::IniTextWithValue(decoded, section, key, value, "\n"), encoding);
        FUZZ_CHECK(onDisk == expected);
        const auto readFromDisk = ini::IniReadString(path, section, key);
        FUZZ_CHECK(readFromDisk == (encoding == ini::IniEncoding::EightBit
                                        ? readBack
                                        : ini::IniTextValue(ini::DecodeIniText(onDisk, encoding), section, key)));
    }
    return 0;
}
