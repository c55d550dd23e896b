#include "platform/os/ShellOpen.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace os {

namespace {

bool StartsWithIgnoringCase(const std::string& text, const char* prefix)
{
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= text.size())
            return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

#ifdef _WIN32
std::wstring Wide(const std::string& utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}
#endif

}  // namespace

bool IsShellWebAddress(const std::string& address)
{
    // Nothing that the shell could split or take for a second word.
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"')
            return false;
    return StartsWithIgnoringCase(address, "http://") || StartsWithIgnoringCase(address, "https://");
}

#ifdef _WIN32
bool OpenWithShell(const std::string& address)
{
    if (!IsShellWebAddress(address))
        return false;
    // The address is the document: the shell puts it into the protocol's
    // command in place of %1, as one argument.
    const std::wstring document = Wide(address);
    const auto code = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", document.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return code > 32;
}
#else
bool OpenWithShell(const std::string& /*address*/) { return false; }
#endif

}  // namespace os
