// Read-only access to the system registry: the default values of keys under
// HKEY_LOCAL_MACHINE.
#pragma once

#include <memory>
#include <optional>
#include <string>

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
};

#ifdef _WIN32
// The real registry (RegOpenKeyExA / RegQueryValueExA, REG_SZ and REG_EXPAND_SZ).
class WindowsRegistry final : public MachineRegistry {
public:
    std::optional<std::string> ReadDefaultValue(const std::string& keyPath) const override;
};
#endif

// The registry of this system as the environment describes it now: the real
// one on Windows. Elsewhere the one key anyone asks about, kWebPageCommandKey
// (letter case aside, as the registry compares), names the xdg-open found on
// PATH, which opens an address with the desktop's own choice of browser,
// "%1" where the address goes; without xdg-open, and for every other key,
// there is no such key.
std::unique_ptr<MachineRegistry> SystemRegistry();

}  // namespace os
