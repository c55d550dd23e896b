#include "settings/SettingsSession.h"

#include "platform/os/UserFolders.h"
#include "settings/SettingsPlace.h"

#include <limits>
#include <utility>

namespace {

constexpr std::int64_t maxInteger = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t minInteger = std::numeric_limits<std::int32_t>::min();

int digitValue(char c, int base)
{
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Digits only, at least one; nothing when a character is no digit or the
// magnitude passes limit.
std::optional<std::int64_t> readDigits(const std::string& text, std::size_t start, int base, std::int64_t limit)
{
    if (start >= text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// A stored value text (already trimmed): "0x"/"0X" or "$" hexadecimal, otherwise
// decimal with an optional sign, within the signed 32-bit range.
std::optional<std::int32_t> parseInteger(const std::string& text)
{
    std::optional<std::int64_t> value;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        value = readDigits(text, 2, 16, maxInteger);
    else if (!text.empty() && text[0] == '$')
        value = readDigits(text, 1, 16, maxInteger);
    else if (!text.empty() && text[0] == '-') {
        value = readDigits(text, 1, 10, -minInteger);
        if (value)
            value = -*value;
    } else
        value = readDigits(text, !text.empty() && text[0] == '+' ? 1 : 0, 10, maxInteger);
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

}  // namespace

SettingsSession::SettingsSession(std::string path) : edit_(std::move(path)) {}

std::int32_t SettingsSession::ReadInteger(const std::string& section, const std::string& key,
                                          std::int32_t defaultValue) const
{
    const std::optional<std::string> text = edit_.ReadString(section, key);
    if (!text)
        return defaultValue;
    return parseInteger(*text).value_or(defaultValue);
}

bool SettingsSession::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool SettingsSession::Holds(const std::string& section, const std::string& key) const
{
    return edit_.ReadString(section, key).has_value();
}

void SettingsSession::WriteInteger(const std::string& section, const std::string& key, std::int32_t value)
{
    edit_.WriteString(section, key, std::to_string(value));
}

void SettingsSession::WriteBool(const std::string& section, const std::string& key, bool value)
{
    edit_.WriteString(section, key, value ? "1" : "0");
}

std::optional<SettingsWriteError> SettingsSession::Commit() const
{
    // The folder exists beside the program; a per-user folder may not yet.
    // Its own reason names it when it cannot be made: the save's reason would
    // only say that the file's folder is missing.
    const std::string folder = ProgramDirFor(edit_.Path());
    if (!folder.empty()) {
        const std::string problem = os::CreateDirProblem(folder);
        if (!problem.empty())
            return SettingsWriteError{edit_.Path(), FolderNotCreatedReason(folder, problem)};
    }
    std::string reason;
    if (!edit_.Save(&reason))
        return SettingsWriteError{edit_.Path(), reason};
    return std::nullopt;
}

std::string FolderNotCreatedReason(const std::string& path, const std::string& problem)
{
    std::string folder = path;
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return "the folder " + folder + " cannot be created: " + problem;
}
