#include "platform/os/Registry.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#else
#include "platform/os/ProgramStart.h"
#include "platform/os/TextHelpers.h"
#endif

namespace os {

#ifdef _WIN32
namespace {

bool IsTextType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

}  // namespace

std::optional<std::string> WindowsRegistry::ReadDefaultValue(const std::string& keyPath) const
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;

    std::optional<std::string> value;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && IsTextType(type)) {
        // One spare byte: a stored text need not end with its NUL.
        std::string buffer(static_cast<std::size_t>(size) + 1, '\0');
        DWORD stored = size;
        if (RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &stored) == ERROR_SUCCESS
            && IsTextType(type)) {
            // The value can change between the two queries, so the second answer's type and length
            // count; one that has grown fails there and gives nothing. The cut at the first NUL
            // turns the four bytes of "abc" and its NUL into "abc".
            buffer.resize(std::min<std::size_t>(stored, size));
            value = buffer.substr(0, buffer.find('\0'));
        }
    }
    RegCloseKey(key);
    return value;
}

std::unique_ptr<MachineRegistry> SystemRegistry() { return std::make_unique<WindowsRegistry>(); }
#else
namespace {

class XdgOpenRegistry final : public MachineRegistry {
public:
    std::optional<std::string> ReadDefaultValue(const std::string& keyPath) const override
    {
        if (!SameIgnoringCase(keyPath, kWebPageCommandKey))
            return std::nullopt;
        const std::string xdgOpen = FindOnPath("xdg-open");
        if (xdgOpen.empty())
            return std::nullopt;
        return "\"" + xdgOpen + "\" \"%1\"";
    }
};

}  // namespace

std::unique_ptr<MachineRegistry> SystemRegistry() { return std::make_unique<XdgOpenRegistry>(); }
#endif

}  // namespace os
