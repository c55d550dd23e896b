// Stands in for a web browser in the launch tests on Windows: writes the
// arguments it was started with, as a Windows program reads them from its
// command line, to "<its own path>.log" as UTF-8: the count, then each
// argument, each followed by '|'. The log appears whole or not at all.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

}  // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr)
        return 1;
    std::string log = std::to_string(count - 1) + "|";
    for (int i = 1; i < count; ++i)
        log += Utf8(arguments[i]) + "|";
    LocalFree(arguments);

    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    const std::wstring part = path + L".part";
    HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const bool ok = WriteFile(file, log.data(), static_cast<DWORD>(log.size()), &written, nullptr) && written == log.size();
    CloseHandle(file);
    return ok && MoveFileExW(part.c_str(), (path + L".log").c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
