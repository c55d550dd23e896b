#include "common/Launch.h"
#include "platform/os/ProcessInfo.h"
#include "platform/os/ProgramStart.h"
#include "platform/os/Registry.h"
#include "tests/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A registry whose every key has the same default value, or none.
class FixedRegistry final : public os::MachineRegistry {
public:
    explicit FixedRegistry(std::optional<std::string> value) : value_(std::move(value)) {}
    std::optional<std::string> ReadDefaultValue(const std::string&) const override { return value_; }

private:
    std::optional<std::string> value_;
};

// Points GetOpenCommand at a registry for the life of the guard.
class RegistryGuard {
public:
    explicit RegistryGuard(const os::MachineRegistry& registry) { SetOpenCommandRegistry(&registry); }
    ~RegistryGuard() { SetOpenCommandRegistry(nullptr); }
};

// A program at name inside folder that writes the arguments it gets to
// "<its path>.log": their count, then each one, each followed by '|'. The log
// appears whole or not at all. Returns the program's path.
std::string InstallRecorder(const ServiceTestFolder& folder, const std::string& name)
{
#ifdef _WIN32
    // The recorder program built beside the tests.
    const std::string program = folder / (name + ".exe");
    std::filesystem::create_directories(std::filesystem::path(program).parent_path());
    std::filesystem::copy_file(std::filesystem::path(os::ExecutablePath()).parent_path() / "plusszo_argument_recorder.exe",
                               program);
#else
    const std::string log = folder / (name + ".log");
    const std::string program =
        folder.Write(name, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + log + ".part'\n/bin/mv '" + log + ".part' '" + log + "'\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
#endif
    return program;
}

// Command lines and the result words RunCommand gives for them; program is
// an installed recorder, whose start is expected to log "one" and "two three".
std::vector<std::pair<std::string, std::string>> RunCommandCases(const ServiceTestFolder& folder,
                                                                 const std::string& program)
{
    const std::string recorderStart = "\"" + program + "\" one \"two three\"";
#ifdef _WIN32
    const std::string text = folder.Write("notes.exe", "not a program\r\n");
    return {
        {"cmd /c exit 3", "OK"},  // the start counts, not the program's own exit code
        {recorderStart, "OK"},
        {"plusszo-no-such-program", "ERROR_FILE_NOT_FOUND"},
        {folder / "missing.exe", "ERROR_FILE_NOT_FOUND"},
        // The program search reports a missing folder as a missing program.
        {"\"" + folder / "missing folder\\program.exe" + "\"", "ERROR_FILE_NOT_FOUND"},
        {"\"" + text + "\"", "ERROR_BAD_FORMAT"},
    };
#else
    const std::string text = folder.Write("notes.txt", "not a program\n");
    const std::string script = folder.Write("no interpreter", "echo no first line\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return {
        {"/bin/true", "OK"},
        {"true --ignored", "OK"},
        {recorderStart, "OK"},
        {"plusszo-no-such-program", "ERROR_FILE_NOT_FOUND"},
        {folder / "missing", "ERROR_FILE_NOT_FOUND"},
        {folder / "missing-folder/program", "ERROR_PATH_NOT_FOUND"},
        {text, "ERROR_BAD_FORMAT"},
        {"\"" + script + "\"", "ERROR_BAD_FORMAT"},
    };
#endif
}

}  // namespace

// The command is the program out of the registry's text; errors name the
// kind exactly as given.
TEST(Launch, GetOpenCommandTakesTheProgramFromTheRegistryValue)
{
    struct Case {
        std::string kind;
        std::optional<std::string> value;  // nothing: no such key
        bool found;
        std::string command;
    };
    const Case cases[] = {
        {"internet", "firefox %u", true, "firefox"},
        {"Internet", "\"/opt/my browser/browser\" --new-window %u", true, "/opt/my browser/browser"},
        {"INTERNET", "\"/opt/my browser/browser --private ", true, "/opt/my browser/browser --private"},
        {"internet", " browser --new-window %u", true, "browser --new-window"},
        {"internet", "/usr/bin/browser", true, "/usr/bin/browser"},
        {"internet", "   ", false, "Error: internet not in Registry"},
        {"Internet", std::nullopt, false, "Error: Internet not in Registry"},
        {"PDF", "firefox %u", false, "Error: PDF not supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + " / " + c.value.value_or("(no key)"));
        const FixedRegistry registry(c.value);
        RegistryGuard guard(registry);
        std::string command = "stale";
        EXPECT_EQ(GetOpenCommand(c.kind, command), c.found);
        EXPECT_EQ(command, c.command);
    }
}

TEST(Launch, SplitCommandLineGroupsQuotedBlanksWithoutAShell)
{
    EXPECT_EQ(os::SplitCommandLine("  a\t\"b c\"d  \"\" $HOME;|x "),
              (std::vector<std::string>{"a", "b cd", "", "$HOME;|x"}));
    EXPECT_TRUE(os::SplitCommandLine(" \t ").empty());
}

// A Windows program reads each argument back exactly (CommandLineToArgvW
// rules), and a program path with blanks stays one path.
TEST(Launch, WindowsCommandLineQuotesProgramAndArguments)
{
    EXPECT_EQ(os::QuoteWindowsArgument("http://host/a?b=1&c=2"), "http://host/a?b=1&c=2");
    EXPECT_EQ(os::QuoteWindowsArgument(""), "\"\"");
    EXPECT_EQ(os::QuoteWindowsArgument("a b"), "\"a b\"");
    EXPECT_EQ(os::QuoteWindowsArgument("say \"hi\\\""), "\"say \\\"hi\\\\\\\"\"");
    EXPECT_EQ(os::QuoteWindowsArgument("C:\\my dir\\"), "\"C:\\my dir\\\\\"");
    EXPECT_EQ(os::WindowsCommandLine("C:\\Program Files\\x\\x.exe", {"http://a b"}),
              "\"C:\\Program Files\\x\\x.exe\" \"http://a b\"");
}

TEST(Launch, RunCommandReportsHowTheStartEnded)
{
    ServiceTestFolder folder;
    const std::string program = InstallRecorder(folder, "with blank/recorder");
    for (const auto& [commandLine, word] : RunCommandCases(folder, program)) {
        std::string result;
        RunCommand(commandLine, result);
        EXPECT_EQ(result, word) << commandLine;
    }
    EXPECT_EQ(WaitForFile(program + ".log"), "2|one|two three|");
}

// The browser gets the argument as one untouched argument: no shell reads it
// and the blank in the browser's path does not split it. On an error nothing
// is started.
TEST(Launch, OpenWithProgramHandsTheArgumentOverUntouched)
{
    ServiceTestFolder folder;
    const std::string recorder = InstallRecorder(folder, "my browser/browser");
    InstallRecorder(folder, "my");  // what the path would start if its blank split it
    const FixedRegistry registry("\"" + recorder + "\" -nohome \"%1\"");
    RegistryGuard guard(registry);

    std::string result;
    OpenWithProgram("pdf", "never", result);
    EXPECT_EQ(result, "Error: pdf not supported");

    const std::string address = "http://example.com/a b?x=1&y=$(touch pwned)`id`;'q'\"|*%PATH%^&\\";
    OpenWithProgram("Internet", address, result);
    EXPECT_EQ(result, "OK");
    EXPECT_EQ(WaitForFile(recorder + ".log"), "1|" + address + "|");

    const FixedRegistry noBrowser(std::nullopt);
    RegistryGuard noBrowserGuard(noBrowser);
    OpenWithProgram("internet", "never", result);
    EXPECT_EQ(result, "Error: internet not in Registry");
}

#ifndef _WIN32
namespace {

// Sets environment variables (nothing: unset) for the life of the guard.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const std::map<std::string, std::optional<std::string>>& values)
    {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            set(name, value);
        }
    }
    ~EnvironmentGuard()
    {
        for (const auto& [name, value] : saved_)
            set(name, value);
    }

private:
    static void set(const std::string& name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

// A generic X desktop (no desktop environment of its own, so xdg-open reads
// the XDG files itself) whose folders are inside folder, programs from path.
std::map<std::string, std::optional<std::string>> DesktopEnvironment(const ServiceTestFolder& folder,
                                                                     const std::string& path)
{
    return {{"HOME", folder / "home"},
            {"XDG_CONFIG_HOME", folder / "config"},
            {"XDG_CONFIG_DIRS", folder / "etc-xdg"},
            {"XDG_DATA_HOME", folder / "data"},
            {"XDG_DATA_DIRS", folder / "usr-share"},
            {"XDG_CURRENT_DESKTOP", "X-Generic"},
            {"DISPLAY", ":0"},
            {"BROWSER", std::nullopt},
            {"PATH", path}};
}

}  // namespace

// The web-page key names the xdg-open found on PATH, quoted, with the place
// of the address; any letter case of the key will do, no other key exists.
// Empty and relative PATH entries would pick programs out of the current
// folder: they are not searched, for xdg-open nor for a command line's program.
TEST(Launch, TheWebPageKeyNamesTheXdgOpenOnThePath)
{
    ServiceTestFolder folder;
    const std::string xdgOpen = InstallRecorder(folder, "bin/xdg-open");
    const std::unique_ptr<os::MachineRegistry> registry = os::SystemRegistry();
    {
        EnvironmentGuard path({{"PATH", folder / "missing" + ":" + folder / "bin" + ":/usr/bin"}});
        EXPECT_EQ(registry->ReadDefaultValue(os::kWebPageCommandKey), "\"" + xdgOpen + "\" \"%1\"");
        EXPECT_EQ(registry->ReadDefaultValue("software\\classes\\HTMLFILE\\shell\\opennew\\command"),
                  "\"" + xdgOpen + "\" \"%1\"");
        EXPECT_EQ(registry->ReadDefaultValue("SOFTWARE\\Classes\\htmlfile\\shell\\open\\command"), std::nullopt);

        const std::string address = "https://www.kavrin.example/a b?x=1&y=$(id)'q'";
        std::string result;
        OpenWithProgram("INTERNET", address, result);
        EXPECT_EQ(result, "OK");
        EXPECT_EQ(WaitForFile(xdgOpen + ".log"), "1|" + address + "|");
    }

    const std::string here = std::filesystem::current_path().string();
    std::filesystem::current_path(folder / "bin");
    InstallRecorder(folder, "bin/plusszo-stand-in");
    {
        EnvironmentGuard path({{"PATH", std::string("::bin:.:/nonexistent:")}});
        EXPECT_EQ(registry->ReadDefaultValue(os::kWebPageCommandKey), std::nullopt);
        std::string result;
        RunCommand("plusszo-stand-in", result);
        EXPECT_EQ(result, "ERROR_FILE_NOT_FOUND");
    }
    std::filesystem::current_path(here);
}

// A click opens the address with the desktop's web browser however it was
// registered, through the system's xdg-open; without xdg-open there is no
// program to start, and the result says so. The stand-in browser records
// what it was given.
TEST(Launch, OpenWithProgramReachesTheBrowserHoweverItIsRegistered)
{
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/xdg-open")) << "xdg-utils is not installed";
    const std::string address = "https://www.kavrin.example/vasarlas?a=1&b=$(id)%20'q'";

    // How the stand-in is registered: the files written ("@BIN@" is its
    // folder), the program it is installed as, and the arguments it gets.
    struct Registration {
        const char* description;
        std::vector<std::pair<std::string, std::string>> files;
        std::string program;
        std::string arguments;
    };
    const std::string entry = "[Desktop Entry]\nType=Application\nName=Stand-in\nExec=";
    const std::string handlers = "x-scheme-handler/http=stand-in.desktop;\nx-scheme-handler/https=stand-in.desktop;\n";
    const Registration registrations[] = {
        {"the default in mimeapps.list",
         {{"usr-share/applications/stand-in.desktop", entry + "@BIN@/browser --new-window %u\n"},
          {"config/mimeapps.list", "[Default Applications]\n" + handlers}},
         "browser", "2|--new-window|" + address + "|"},
        {"only mimeinfo.cache",
         {{"usr-share/applications/stand-in.desktop", entry + "@BIN@/browser %U\n"},
          {"usr-share/applications/mimeinfo.cache", "[MIME Cache]\n" + handlers}},
         "browser", "1|" + address + "|"},
        {"x-www-browser", {}, "x-www-browser", "1|" + address + "|"},
        {"a Flatpak-style Exec line",
         {{"data/applications/stand-in.desktop",
           entry + "/usr/bin/env BAMF_DESKTOP_FILE_HINT=/x/stand-in.desktop @BIN@/flatpak run --branch=stable "
                   "--command=browser --file-forwarding org.example.Browser @@u %u @@\n"},
          {"config/mimeapps.list", "[Default Applications]\n" + handlers}},
         "flatpak", "8|run|--branch=stable|--command=browser|--file-forwarding|org.example.Browser|@@u|" + address + "|@@|"},
    };
    for (const Registration& registration : registrations) {
        SCOPED_TRACE(registration.description);
        ServiceTestFolder folder;
        const std::string bin = folder / "bin";
        const std::string log = InstallRecorder(folder, "bin/" + registration.program) + ".log";
        for (auto [path, text] : registration.files) {
            for (std::size_t at = text.find("@BIN@"); at != std::string::npos; at = text.find("@BIN@"))
                text.replace(at, 5, bin);
            folder.Write(path, text);
        }
        EnvironmentGuard environment(DesktopEnvironment(folder, bin + ":/usr/bin:/bin"));
        std::string result;
        OpenWithProgram("INTERNET", address, result);
        EXPECT_EQ(result, "OK");
        EXPECT_EQ(WaitForFile(log), registration.arguments);
    }

    // A browser registered but no xdg-open: nothing to start.
    ServiceTestFolder folder;
    InstallRecorder(folder, "bin/x-www-browser");
    EnvironmentGuard environment(DesktopEnvironment(folder, folder / "bin"));
    std::string result;
    OpenWithProgram("INTERNET", address, result);
    EXPECT_EQ(result, "Error: INTERNET not in Registry");
}
#endif

// Only a web address goes to the shell, as one word: a file name or a command
// line would be opened or started.
TEST(Launch, ShellTakesWebAddressesOnly)
{
    for (const char* address : {"https://www.kavrin.example/", "HTTP://example.org/a%20b?x=1&y=2"})
        EXPECT_TRUE(os::IsShellWebAddress(address)) << address;
    for (const char* other : {"", "C:\\Windows\\notepad.exe", "file:///C:/x.htm", "mailto:a@b.c", "www.kavrin.example",
                              "https://a.example/ b", "https://a.example/\"x", "http:/a.example"})
        EXPECT_FALSE(os::IsShellWebAddress(other)) << other;
}
