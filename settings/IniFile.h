// The INI profile functions on a file on the disk (8-bit text, see IniText.h,
// or UTF-16 text with its byte-order mark, see IniEncoding.h).
// Nothing is held open between calls.
#pragma once

#include "settings/IniEncoding.h"

#include <optional>
#include <string>

namespace ini {

// Any number of reads and writes of one INI file, made on one copy of it in
// memory: the file is read once when the edit begins, and Save() replaces it
// once, as a whole, with every value written meanwhile.
class IniFileEdit {
public:
    explicit IniFileEdit(std::string path);

    // The value with surrounding blanks removed, or nothing when the file, the
    // section or the key is missing or the file could not be read. Names and
    // values of a UTF-16 file are UTF-8 text here.
    std::optional<std::string> ReadString(const std::string& section, const std::string& key) const;

    // Sets the value in memory, adding the section and the key as needed and
    // keeping every other line of the file as it was.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

    // Replaces the file with the text as it now stands (see ReplaceFileContents).
    // False when the file could not be written, or existed but could not be
    // read: the file is then as it was, and reason (when given) says why.
    bool Save(std::string* reason = nullptr) const;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string text_;  // UTF-8 for a UTF-16 file
    IniEncoding encoding_ = IniEncoding::EightBit;
    bool readable_ = true;
    std::string readError_;
};

// One value read from the disk.
std::optional<std::string> IniReadString(const std::string& path, const std::string& section, const std::string& key);

// One value written: the file is read, changed and replaced. False when it
// could not be written; the previous file then stays whole.
bool IniWriteString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value);

}  // namespace ini
