/*
 * Finds the running program's own path, a number from a running clock and the path separator, with
 * one set of functions compiled for Windows and another for other desktops.
 */
#include "platform/os/ProcessInfo.h"

#include <chrono>

#ifdef _WIN32
#include <windows.h>
#else
#include <filesystem>
#include <time.h>
#endif

namespace os {

#ifdef _WIN32
std::string ExecutablePath()
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        // A result as long as the buffer means the path was cut, so the buffer doubles (260, 520,
        // ...) until there is room to spare.
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    // The first call only measures; the explicit length keeps a NUL out of the count.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, buffer.data(), static_cast<int>(buffer.size()), nullptr, 0, nullptr, nullptr);
    std::string path(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, buffer.data(), static_cast<int>(buffer.size()), path.data(), bytes, nullptr, nullptr);
    return path;
}

std::uint32_t ClockSeed()
{
    LARGE_INTEGER counter;
    if (QueryPerformanceCounter(&counter))
        return static_cast<std::uint32_t>(counter.QuadPart & 0xFFFFFFFFu);
    return static_cast<std::uint32_t>(GetTickCount());
}

char PathSeparator() { return '\\'; }
#else
std::string ExecutablePath()
{
    std::error_code error;
    // With an error code a failed read gives an empty path instead of throwing.
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::uint32_t ClockSeed()
{
    timespec now{};
    // Nanoseconds are summed in 64 bits, then cut to the low 32: 5 s gives 705032704.
    if (clock_gettime(CLOCK_MONOTONIC_RAW, &now) == 0)
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec));
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

char PathSeparator() { return '/'; }
#endif

}  // namespace os
