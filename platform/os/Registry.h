// Read-only access to the system registry: the default values of keys under
// HKEY_LOCAL_MACHINE.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace os {

// The key whose default value names the program that opens web pages.
inline constexpr char kWebPageCommandKey[] = "SOFTWARE\\Classes\\htmlfile\\shell\\opennew\\command";

class MachineRegistry {
public:
    virtual ~MachineRegistry() = default;

    // The default (unnamed) value of the key as text. Nothing when the key
    // does not exist or cannot be opened, or its default value is missing, not
    // of a text type or cannot be read. The key is never created.
    virtual std::optional<std::string> ReadDefaultValue(const std::string& keyPath) const = 0;

    // The program and its arguments, program first, that open document with
    // the command of keyPath, for a registry that knows them word by word.
    // Nothing here: the caller starts the program named in the text value
    // with the document, as Windows does.
    virtual std::optional<std::vector<std::string>> CommandWords(const std::string& /*keyPath*/,
                                                                 const std::string& /*document*/) const
    {
        return std::nullopt;
    }
};

#ifdef _WIN32
// The real registry (RegOpenKeyExA / RegQueryValueExA, REG_SZ and REG_EXPAND_SZ).
class WindowsRegistry final : public MachineRegistry {
public:
    std::optional<std::string> ReadDefaultValue(const std::string& keyPath) const override;
};
#endif

// The registry of this system as the environment describes it now: the real
// one on Windows, the desktop's application choices elsewhere.
std::unique_ptr<MachineRegistry> SystemRegistry();

}  // namespace os
