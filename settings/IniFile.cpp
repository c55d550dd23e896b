#include "settings/IniFile.h"

#include "platform/os/NewFileBeside.h"
#include "settings/IniEncoding.h"
#include "settings/IniText.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace ini {
namespace {

// Line end of a file the program creates itself.
#ifdef _WIN32
constexpr const char* newFileLineEnd = "\r\n";
#else
constexpr const char* newFileLineEnd = "\n";
#endif

// Room kept after a file's text for the lines a save adds, so that adding them
// moves the text within its buffer instead of copying it to a new one.
constexpr std::size_t roomForChanges = 4096;

// Reads the whole file in one go; a missing file reads as empty. False (with
// the reason) when the file exists but is no regular file or cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& error)
{
    std::error_code status;
    const auto type = std::filesystem::status(path, status).type();
    if (type == std::filesystem::file_type::not_found)
        return true;
    if (status) {
        error = status.message();
        return false;
    }
    if (type != std::filesystem::file_type::regular) {
        const bool folder = type == std::filesystem::file_type::directory;
        error = std::make_error_code(folder ? std::errc::is_a_directory : std::errc::invalid_argument).message();
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = std::generic_category().message(errno);
        return false;
    }
    std::error_code sizeError;
    const std::uintmax_t expected = std::filesystem::file_size(path, sizeError);
    std::size_t size = sizeError ? 0 : static_cast<std::size_t>(expected);
    bytes.reserve(size + roomForChanges);
    bytes.resize(size);
    std::size_t read = 0;
    for (;;) {
        if (read == bytes.size())
            bytes.resize(bytes.size() + roomForChanges);  // the file grew, or its size was unknown
        const std::size_t done = std::fread(bytes.data() + read, 1, bytes.size() - read, file);
        read += done;
        if (done == 0)
            break;
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    bytes.resize(read);
    if (failed)
        error = std::make_error_code(std::errc::io_error).message();
    return !failed;
}

}  // namespace

IniFileEdit::IniFileEdit(std::string path) : path_(std::move(path))
{
    // A link someone else may have planted reads as no file: its target would
    // otherwise be copied into the settings file that replaces the link.
    if (os::IsForeignLink(path_))
        return;
    readable_ = readWholeFile(path_, text_, readError_);
    if (!readable_)
        text_.clear();
    // A UTF-16 file is worked on as UTF-8 text and saved in UTF-16 again.
    encoding_ = DetectIniEncoding(text_);
    if (encoding_ != IniEncoding::EightBit)
        text_ = DecodeIniText(text_, encoding_);
}

std::optional<std::string> IniFileEdit::ReadString(const std::string& section, const std::string& key) const
{
    return IniTextValue(text_, section, key);
}

void IniFileEdit::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    const IniTextChange change = IniTextChangeFor(text_, section, key, value, newFileLineEnd);
    text_.replace(change.offset, change.length, change.replacement);
}

bool IniFileEdit::Save(std::string* reason) const
{
    // A file that exists but cannot be read is not overwritten with a fresh one.
    if (!readable_) {
        if (reason != nullptr)
            *reason = readError_;
        return false;
    }
    if (encoding_ != IniEncoding::EightBit)
        return os::ReplaceFileContents(path_, EncodeIniText(text_, encoding_), reason);
    return os::ReplaceFileContents(path_, text_, reason);
}

std::optional<std::string> IniReadString(const std::string& path, const std::string& section, const std::string& key)
{
    return IniFileEdit(path).ReadString(section, key);
}

bool IniWriteString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value)
{
    IniFileEdit edit(path);
    edit.WriteString(section, key, value);
    return edit.Save();
}

}  // namespace ini
