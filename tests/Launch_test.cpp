#include "common/Launch.h"
#include "platform/os/CommandLine.h"
#include "platform/os/DesktopRegistry.h"
#include "platform/os/ProcessInfo.h"
#include "platform/os/ShellOpen.h"
#include "tests/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A desktop's XDG folders inside a scratch folder, with one web browser
// entry whose Exec line is given.
class XdgTree {
public:
    const ServiceTestFolder& Folder() const { return folder_; }

    os::XdgFolders Folders() const
    {
        return {folder_ / "config", {folder_ / "etc-xdg"}, folder_ / "data", {folder_ / "usr-share"}, desktops_, {}};
    }

    void SetDesktops(std::vector<std::string> desktops) { desktops_ = std::move(desktops); }

    // A mimeapps.list at relative path naming defaults ("type=entries" lines),
    // after a group that is not about defaults and names an installed decoy.
    void WriteDefaults(const std::string& path, const std::string& lines) const
    {
        folder_.Write(path, "[Added Associations]\nx-scheme-handler/http=decoy.desktop;\ntext/html=decoy.desktop;\n\n"
                            "[Default Applications]\n" + lines);
        WriteEntry("decoy.desktop", "decoy");
    }

    // A desktop entry under data/applications.
    void WriteEntry(const std::string& id, const std::string& exec) const
    {
        folder_.Write("data/applications/" + id,
                      "[Desktop Action new]\nExec=decoy\n[Desktop Entry]\nType=Application\nName=Browser\nExec=" + exec + "\n");
    }

    // The usual case: the user's configuration names browser.desktop for web pages.
    void WriteBrowser(const std::string& exec) const
    {
        WriteDefaults("config/mimeapps.list", "x-scheme-handler/http=browser.desktop\n");
        WriteEntry("browser.desktop", exec);
    }

private:
    ServiceTestFolder folder_;
    std::vector<std::string> desktops_;
};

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

// The browser is the one the desktop would choose: the first mimeapps.list
// that names an installed entry wins, desktop-specific lists before common
// ones, user configuration before system data; defaults before added
// associations before what the entries themselves offer (mimeinfo.cache);
// the address's own scheme, then web links, then HTML files. The key's value
// names the program in quotes, so GetOpenCommand reads it whole.
TEST(Launch, DesktopRegistryFollowsTheDesktopsChoiceOfBrowser)
{
    const std::string key = os::kWebPageCommandKey;
    {
        XdgTree tree;
        tree.WriteDefaults("config/mimeapps.list", "x-scheme-handler/http=missing.desktop;chosen.desktop;\n");
        tree.WriteDefaults("usr-share/applications/mimeapps.list", "x-scheme-handler/http=system.desktop\n");
        tree.WriteEntry("chosen.desktop", "\"/opt/my browser/chosen\" --new %u");
        tree.WriteEntry("system.desktop", "system %u");
        const os::DesktopRegistry registry(tree.Folders());
        EXPECT_EQ(registry.ReadDefaultValue(key), "\"/opt/my browser/chosen\" --new %1");
        RegistryGuard guard(registry);
        std::string command;
        EXPECT_TRUE(GetOpenCommand("internet", command));
        EXPECT_EQ(command, "/opt/my browser/chosen");
    }
    {
        XdgTree tree;
        tree.SetDesktops({"kde"});
        tree.WriteDefaults("etc-xdg/mimeapps.list", "x-scheme-handler/http=common.desktop\n");
        tree.WriteDefaults("etc-xdg/kde-mimeapps.list", "x-scheme-handler/http=kde.desktop\n");
        tree.WriteEntry("common.desktop", "common");
        tree.WriteEntry("kde.desktop", "kde");
        EXPECT_EQ(os::DesktopRegistry(tree.Folders()).ReadDefaultValue(key), "\"kde\" %1");
    }
    {
        XdgTree tree;
        tree.WriteDefaults("usr-share/applications/mimeapps.list", "text/html=viewer.desktop\n");
        tree.WriteDefaults("config/mimeapps.list", "x-scheme-handler/http=missing.desktop\n");
        tree.WriteEntry("viewer.desktop", "viewer\\s%f");
        const os::DesktopRegistry registry(tree.Folders());
        EXPECT_EQ(registry.ReadDefaultValue(key), "\"viewer\" %1");
        EXPECT_EQ(registry.ReadDefaultValue("software\\classes\\HTMLFILE\\shell\\opennew\\command"), "\"viewer\" %1");
        EXPECT_EQ(registry.ReadDefaultValue("SOFTWARE\\Classes\\htmlfile\\shell\\open\\command"), std::nullopt);
        EXPECT_EQ(registry.CommandWords("SOFTWARE\\Classes\\htmlfile\\shell\\open\\command", "a"), std::nullopt);
    }
    {
        XdgTree tree;
        tree.Folder().Write("usr-share/applications/mimeinfo.cache",
                            "[MIME Cache]\nx-scheme-handler/http=missing.desktop;cached.desktop;\n"
                            "x-scheme-handler/mailto=mail.desktop;\n");
        tree.WriteEntry("cached.desktop", "cached %U");
        tree.WriteEntry("mail.desktop", "mail %u");
        const os::DesktopRegistry registry(tree.Folders());
        EXPECT_EQ(registry.WebPageCommand("https://a/"), (std::vector<std::string>{"cached", "https://a/"}));
        EXPECT_EQ(registry.WebPageCommand("mailto:x@y"), (std::vector<std::string>{"mail", "mailto:x@y"}));
    }
}

// Exec lines read as freedesktop.org's desktop entry format writes them: quoting
// with its escapes, field codes, and the address as one word whatever it
// holds; a line that format does not allow gives nothing.
TEST(Launch, ExecLineGivesTheProgramItsOwnArgumentsAndTheAddress)
{
    const std::string address = "https://a.example/x y?q=\"1\"&r=$(id)%41";
    os::FieldValues values;
    values.address = address;
    values.icon = "browser-icon";
    values.name = "The Browser";
    values.desktopFile = "/usr/share/applications/b.desktop";
    using Words = std::vector<std::string>;
    struct Case {
        std::string exec;
        std::optional<Words> words;
    };
    const Case cases[] = {
        {"browser %u", Words{"browser", address}},
        {"browser", Words{"browser", address}},
        {"  browser\t--new-window   %U ", Words{"browser", "--new-window", address}},
        {"\"/opt/my browser/run\" \"a \\\"b\\\" \\$c \\\\d \\`e\\`\" %f", Words{"/opt/my browser/run", "a \"b\" $c \\d `e`", address}},
        {"browser --url=%u --title=%c %k 100%% %i %d",
         Words{"browser", "--url=" + address, "--title=The Browser", values.desktopFile, "100%", "--icon", "browser-icon"}},
        {"/usr/bin/env BAMF_DESKTOP_FILE_HINT=/var/lib/flatpak/exports/share/applications/org.example.Browser.desktop "
         "/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=browser --file-forwarding org.example.Browser @@u %u @@",
         Words{"/usr/bin/env", "BAMF_DESKTOP_FILE_HINT=/var/lib/flatpak/exports/share/applications/org.example.Browser.desktop",
               "/usr/bin/flatpak", "run", "--branch=stable", "--arch=x86_64", "--command=browser", "--file-forwarding",
               "org.example.Browser", "@@u", address, "@@"}},
        {"\"\" %u", Words{"", address}},
        {"\"/opt/browser %u", std::nullopt},   // the quote is never closed
        {"browser %x", std::nullopt},           // not a field code
        {"browser --icon=%i", std::nullopt},    // %i stands alone
        {"   ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        EXPECT_EQ(os::ExpandExecValue(c.exec, values), c.words);
    }
    values.icon.clear();
    EXPECT_EQ(os::ExpandExecValue("browser %i %u", values), (Words{"browser", address}));
}

// A code inside an argument that a shell reads (the command of "sh -c") gives
// its value as one word quoted for the shell where it stands: outside quotes,
// inside double quotes or inside single quotes. Where the shell would read
// the place otherwise (after a backslash, $, ` or #), the line is refused.
TEST(Launch, ExecLineQuotesTheAddressForAShellThatReadsIt)
{
    os::FieldValues values;
    values.address = "https://e.invalid/it's";
    values.name = "The Browser";
    const std::string quoted = "'https://e.invalid/it'\\''s'";
    using Words = std::vector<std::string>;
    struct Case {
        std::string exec;
        std::optional<Words> words;
    };
    const Case cases[] = {
        {"sh -c \"browser %u\"", Words{"sh", "-c", "browser " + quoted}},
        {"sh -c \"browser \\\"%u\\\"\"", Words{"sh", "-c", "browser \"\"" + quoted + "\"\""}},
        {"sh -c \"browser '%u'\"", Words{"sh", "-c", "browser 'https://e.invalid/it'\\''s'"}},
        {"sh -c \"browser --title=%c\\\\ x %u\"", Words{"sh", "-c", "browser --title='The Browser'\\ x " + quoted}},
        {"sh -c \"browser \"%u", Words{"sh", "-c", "browser " + quoted}},
        // No shell's characters beside the code: the address as it is.
        {"browser \"--app=%u\"", Words{"browser", "--app=https://e.invalid/it's"}},
        {"sh -c \"browser \\$1 %u\"", std::nullopt},
        {"sh -c \"browser \\`x\\` %u\"", std::nullopt},
        {"sh -c \"browser \\\\%u\"", std::nullopt},
        {"sh -c \"browser # %u\"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        EXPECT_EQ(os::ExpandExecValue(c.exec, values), c.words);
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
// the XDG files itself) whose folders are XdgTree's, programs from path.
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

// Relative XDG folders and empty or relative PATH entries would pick files
// out of the current folder: they count as not set.
TEST(Launch, EnvironmentFoldersMustBeAbsolute)
{
    EnvironmentGuard environment({{"HOME", "/home/child"},
                                  {"XDG_CONFIG_HOME", "config"},
                                  {"XDG_CONFIG_DIRS", "etc:./xdg"},
                                  {"XDG_DATA_HOME", "/data"},
                                  {"XDG_DATA_DIRS", "share::/usr/share"},
                                  {"XDG_CURRENT_DESKTOP", "GNOME:KDE"},
                                  {"PATH", "::bin:/usr/bin:.:"}});
    const os::XdgFolders folders = os::XdgFolders::FromEnvironment();
    EXPECT_EQ(folders.configHome, "/home/child/.config");
    EXPECT_EQ(folders.configDirs, std::vector<std::string>{"/etc/xdg"});
    EXPECT_EQ(folders.dataHome, "/data");
    EXPECT_EQ(folders.dataDirs, std::vector<std::string>{"/usr/share"});
    EXPECT_EQ(folders.desktops, (std::vector<std::string>{"gnome", "kde"}));
    EXPECT_EQ(folders.programPath, std::vector<std::string>{"/usr/bin"});

    // A program named on PATH is not run out of the current folder either.
    ServiceTestFolder folder;
    const std::string here = std::filesystem::current_path().string();
    std::filesystem::current_path(folder / "");
    InstallRecorder(folder, "plusszo-stand-in");
    {
        EnvironmentGuard path({{"PATH", std::string("::/nonexistent:")}});
        std::string result;
        RunCommand("plusszo-stand-in", result);
        EXPECT_EQ(result, "ERROR_FILE_NOT_FOUND");
    }
    std::filesystem::current_path(here);
}

// A click opens the address with the desktop's web browser however it was
// registered, through xdg-open when that is installed and by reading the
// registration directly when it is not. The stand-in browser records what
// it was given.
TEST(Launch, OpenWithProgramReachesTheBrowserHoweverItIsRegistered)
{
    const std::string xdgOpen = "/usr/bin/xdg-open";
    ASSERT_TRUE(std::filesystem::exists(xdgOpen)) << "xdg-utils is not installed";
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
    for (const bool throughXdgOpen : {true, false}) {
        for (const Registration& registration : registrations) {
            SCOPED_TRACE(std::string(registration.description) + (throughXdgOpen ? ", xdg-open installed" : ", no xdg-open"));
            XdgTree tree;
            const ServiceTestFolder& folder = tree.Folder();
            const std::string bin = folder / "bin";
            const std::string log = InstallRecorder(folder, "bin/" + registration.program) + ".log";
            for (auto [path, text] : registration.files) {
                for (std::size_t at = text.find("@BIN@"); at != std::string::npos; at = text.find("@BIN@"))
                    text.replace(at, 5, bin);
                folder.Write(path, text);
            }
            EnvironmentGuard environment(DesktopEnvironment(folder, throughXdgOpen ? bin + ":/usr/bin:/bin" : bin));
            const auto command = os::DesktopRegistry(os::XdgFolders::FromEnvironment()).WebPageCommand(address);
            ASSERT_TRUE(command);
            EXPECT_EQ(command->front() == xdgOpen, throughXdgOpen);

            std::string result;
            OpenWithProgram("INTERNET", address, result);
            EXPECT_EQ(result, "OK");
            EXPECT_EQ(WaitForFile(log), registration.arguments);
        }
    }

    // Nothing registered and no xdg-open: nothing to start, and the result says so.
    XdgTree tree;
    EnvironmentGuard environment(DesktopEnvironment(tree.Folder(), tree.Folder() / "bin"));
    std::string result;
    OpenWithProgram("INTERNET", address, result);
    EXPECT_EQ(result, "Error: INTERNET not in Registry");
}

// An Exec line that runs the browser through a shell starts the browser with
// the address as its one argument, whatever the address holds, and starts
// nothing else; a line whose shell reading cannot be made safe is refused,
// so nothing is started. The stand-in "touch" records being run.
TEST(Launch, AShellInTheExecLineRunsNoPartOfTheAddress)
{
    const std::vector<std::string> addresses = {
        "https://e.invalid/;touch$IFS/tmp/p",
        "https://e.invalid/$(touch)",
        "https://e.invalid/`touch`",
        "https://e.invalid/';touch;'",
        "https://e.invalid/\";touch;\"",
        "https://e.invalid/\\\";touch;\\\"",
        "https://e.invalid/x'\"$(touch)\"'y",
        "https://e.invalid/|touch&touch",
        "https://e.invalid/a b\n;touch",
        "https://e.invalid/*?[a] ~ # %41 %u %% $HOME",
    };
    const std::string execs[] = {
        "/bin/sh -c \"@BIN@/browser %u; @BIN@/finished\"",
        "/bin/sh -c \"@BIN@/browser \\\"%u\\\"; @BIN@/finished\"",
        "/bin/sh -c \"@BIN@/browser '%u'; @BIN@/finished\"",
    };
    XdgTree tree;
    const ServiceTestFolder& folder = tree.Folder();
    const std::string bin = folder / "bin";
    const std::string browserLog = InstallRecorder(folder, "bin/browser") + ".log";
    const std::string finishedLog = InstallRecorder(folder, "bin/finished") + ".log";
    const std::string touched = folder / "touched";
    const std::string touch = folder.Write("bin/touch", "#!/bin/sh\n: > '" + touched + "'\n");
    std::filesystem::permissions(touch, std::filesystem::perms::owner_all);
    EnvironmentGuard environment(DesktopEnvironment(folder, bin));

    const auto withBin = [&](std::string exec) {
        for (std::size_t at = exec.find("@BIN@"); at != std::string::npos; at = exec.find("@BIN@"))
            exec.replace(at, 5, bin);
        return exec;
    };
    for (const std::string& exec : execs) {
        tree.WriteBrowser(withBin(exec));
        for (const std::string& address : addresses) {
            SCOPED_TRACE(exec + " with " + address);
            std::filesystem::remove(browserLog);
            std::filesystem::remove(finishedLog);
            std::string result;
            OpenWithProgram("INTERNET", address, result);
            ASSERT_EQ(result, "OK");
            // The shell has run all it was given once "finished" has run.
            ASSERT_TRUE(WaitForFile(finishedLog));
            EXPECT_EQ(ReadWholeFile(browserLog), "1|" + address + "|");
            EXPECT_FALSE(std::filesystem::exists(touched));
            std::filesystem::remove(touched);
        }
    }

    // Refused: nothing else opens web pages here, so nothing is started and
    // the click is answered with the message that no program was found.
    tree.WriteEntry("browser.desktop", withBin("/bin/sh -c \"x=\\$0; @BIN@/browser %u\""));
    folder.Write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=browser.desktop\n");
    std::filesystem::remove(browserLog);
    std::string result;
    OpenWithProgram("INTERNET", addresses[0], result);
    EXPECT_EQ(result, "Error: INTERNET not in Registry");
    EXPECT_FALSE(std::filesystem::exists(browserLog));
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
