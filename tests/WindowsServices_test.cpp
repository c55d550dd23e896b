// The Windows side of the operating-system services, on the real system calls.
#include "common/Launch.h"
#include "platform/os/ProgramStart.h"
#include "platform/os/ProcessInfo.h"
#include "platform/os/Registry.h"
#include "platform/os/UserFolders.h"
#include "tests/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs a program with these arguments, its output discarded, and waits for it
// to end. Its exit code, or -1 when it could not be started.
int RunAndWait(const std::string& program, const std::vector<std::string>& arguments)
{
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nul;
    startup.hStdOutput = nul;
    startup.hStdError = nul;
    PROCESS_INFORMATION process{};
    std::string commandLine = os::WindowsCommandLine(program, arguments);
    const bool started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &process);
    CloseHandle(nul);
    if (!started)
        return -1;
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0;
    const bool ended = GetExitCodeProcess(process.hProcess, &code) && code != STILL_ACTIVE;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended ? static_cast<int>(code) : -1;
}

bool RunningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Sets an environment variable (or removes it, for nothing) while it lives.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    ~EnvironmentGuard() { Set(old_); }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    // An empty value removes the variable.
    void Set(const std::optional<std::string>& value) { _putenv_s(name_.c_str(), value.value_or("").c_str()); }

    std::string name_;
    std::optional<std::string> old_;
};

std::uint32_t Low32Bits(const LARGE_INTEGER& value) { return static_cast<std::uint32_t>(value.QuadPart); }

}  // namespace

TEST(WindowsServices, ExecutablePathIsTheRunningProgramsFullPath)
{
    const std::string path = os::ExecutablePath();
    EXPECT_TRUE(std::filesystem::path(path).is_absolute()) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    EXPECT_EQ(std::filesystem::path(path).filename(), "plusszo_core_tests.exe");
    EXPECT_EQ(os::PathSeparator(), '\\');
}

// The seed is the low half of the high-resolution counter at the moment of asking.
TEST(WindowsServices, ClockSeedIsThePerformanceCounterNow)
{
    LARGE_INTEGER before;
    LARGE_INTEGER after;
    QueryPerformanceCounter(&before);
    const std::uint32_t seed = os::ClockSeed();
    QueryPerformanceCounter(&after);
    // Unsigned differences, so that a wrap of the low half in between counts too.
    EXPECT_LE(seed - Low32Bits(before), Low32Bits(after) - Low32Bits(before));
}

// GetOpenCommand reads the machine's web-page command key as `reg add` left
// it: text values only, the key opened but never created. It changes that key,
// so it runs only in the throwaway Wine prefix of the tests.
TEST(WindowsServices, GetOpenCommandReadsTheMachineRegistry)
{
    if (!RunningUnderWine())
        GTEST_SKIP() << "changes the machine's web-page program; runs under Wine only";
    const std::string key = std::string("HKLM\\") + os::kWebPageCommandKey;

    struct Case {
        const char* type;  // nullptr: the key is deleted
        std::string value;
        bool found;
        std::string command;
    };
    const Case cases[] = {
        {"REG_SZ", "\"C:\\Program Files\\Web Browser\\browser.exe\" -nohome \"%1\"", true,
         "C:\\Program Files\\Web Browser\\browser.exe"},
        {"REG_EXPAND_SZ", " C:\\Browser\\browser.exe -new %1", true, "C:\\Browser\\browser.exe -new"},
        {"REG_SZ", "   ", false, "Error: Internet not in Registry"},
        {"REG_SZ", "", false, "Error: Internet not in Registry"},
        {"REG_DWORD", "1", false, "Error: Internet not in Registry"},
        {nullptr, "", false, "Error: Internet not in Registry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type ? c.type : "no key") + " [" + c.value + "]");
        if (c.type)
            ASSERT_EQ(RunAndWait("reg", {"add", key, "/ve", "/t", c.type, "/d", c.value, "/f"}), 0);
        else
            RunAndWait("reg", {"delete", key, "/f"});

        std::string command;
        EXPECT_EQ(GetOpenCommand("Internet", command), c.found);
        EXPECT_EQ(command, c.command);
        if (!c.type) {
            EXPECT_NE(RunAndWait("reg", {"query", key}), 0) << "the key was created";
        }
    }
}

// Settings and pages that cannot stay beside the program go to the user's
// roaming application data.
TEST(WindowsServices, UserFoldersAreInTheRoamingApplicationData)
{
    {
        EnvironmentGuard appData("APPDATA", "D:\\Profiles\\anna\\Roaming");
        EXPECT_EQ(os::UserConfigDir("plusszo"), "D:\\Profiles\\anna\\Roaming\\plusszo\\");
        EXPECT_EQ(os::UserDataDir("plusszo"), "D:\\Profiles\\anna\\Roaming\\plusszo\\");
    }
    EnvironmentGuard noAppData("APPDATA", std::nullopt);
    EnvironmentGuard profile("USERPROFILE", "C:\\Users\\anna");
    EXPECT_EQ(os::UserConfigDir("plusszo"), "C:\\Users\\anna\\AppData\\Roaming\\plusszo\\");
}

// A read-only file or a folder cannot take the settings; a new file in a
// writable folder can.
TEST(WindowsServices, CanWriteFileHonoursTheReadOnlyAttribute)
{
    ServiceTestFolder folder;
    const std::string readOnly = folder.Write("read-only.ini", "[Beall]\r\n");
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(os::CanWriteFile(readOnly));
    EXPECT_TRUE(os::CanWriteFile(folder.Write("plain.ini", "")));
    EXPECT_TRUE(os::CanWriteFile(folder / "new.ini"));
    EXPECT_FALSE(os::CanWriteFile(folder / ""));
    EXPECT_FALSE(os::CanWriteFile(folder / "missing folder\\new.ini"));
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}
