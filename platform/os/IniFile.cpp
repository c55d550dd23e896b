/*
 * Each call loads the whole INI file into memory, leaves the finding or changing of the value to
 * the IniText functions, and for a change hands the full new text to ReplaceFileContents. Nothing
 * is kept between calls, so each one works on what the file holds at that moment.
 */
#include "IniFile.h"

#include "FileReplace.h"
#include "IniText.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace os {
namespace {

// Line end of a file the program creates itself.
#ifdef _WIN32
constexpr const char* newFileLineEnd = "\r\n";
#else
constexpr const char* newFileLineEnd = "\n";
#endif

enum class FileRead { ok, missing, failed };

FileRead readWholeFile(const std::string& path, std::string& bytes)
{
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    // This test comes before the one on error, because a missing file can set error as well and
    // would then count as failed, which stops IniWriteString from creating it.
    if (type == std::filesystem::file_type::not_found)
        return FileRead::missing;
    if (error || type != std::filesystem::file_type::regular)
        return FileRead::failed;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return FileRead::failed;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return file.bad() ? FileRead::failed : FileRead::ok;
}

}  // namespace

std::optional<std::string> IniReadString(const std::string& path, const std::string& section, const std::string& key)
{
    std::string text;
    if (readWholeFile(path, text) != FileRead::ok)
        return std::nullopt;
    return IniTextValue(text, section, key);
}

bool IniWriteString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value)
{
    // Stays empty for a missing file, so the new text is then just the section and its key.
    std::string text;
    // A file that exists but cannot be read is not overwritten with a fresh one.
    if (readWholeFile(path, text) == FileRead::failed)
        return false;
    return ReplaceFileContents(path, IniTextWithValue(text, section, key, value, newFileLineEnd));
}

}  // namespace os
