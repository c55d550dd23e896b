#include "CommandLine.h"
#include "DesktopRegistry.h"
#include "Launch.h"
#include "ProcessInfo.h"
#include "ServiceTestFolder.h"

#include <gtest/gtest.h>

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
        return {folder_ / "config", {folder_ / "etc-xdg"}, folder_ / "data", {folder_ / "usr-share"}, desktops_};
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
        folder.Write(name, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + log + ".part'\nmv '" + log + ".part' '" + log + "'\n");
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

TEST(Launch, ByteToHexGivesTwoUpperCaseDigits)
{
    EXPECT_EQ(ByteToHex(0), "00");
    EXPECT_EQ(ByteToHex(10), "0A");
    EXPECT_EQ(ByteToHex(14), "0E");
    EXPECT_EQ(ByteToHex(255), "FF");
}

// The command is the program out of the browser's Exec line; errors name the
// kind exactly as given.
TEST(Launch, GetOpenCommandTakesTheProgramFromTheRegistryValue)
{
    struct Case {
        std::string kind;
        std::optional<std::string> exec;  // nothing: no browser entry at all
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
        SCOPED_TRACE(c.kind + " / " + c.exec.value_or("(no entry)"));
        XdgTree tree;
        if (c.exec)
            tree.WriteBrowser(*c.exec);
        const os::DesktopRegistry registry(tree.Folders());
        RegistryGuard guard(registry);
        std::string command = "stale";
        EXPECT_EQ(GetOpenCommand(c.kind, command), c.found);
        EXPECT_EQ(command, c.command);
    }
}

// The browser is the one the desktop would choose: the first mimeapps.list
// that names an installed entry wins, desktop-specific lists before common
// ones, user configuration before system data; web links before HTML files.
TEST(Launch, DesktopRegistryFollowsTheDesktopsChoiceOfBrowser)
{
    const std::string key = os::kWebPageCommandKey;
    {
        XdgTree tree;
        tree.WriteDefaults("config/mimeapps.list", "x-scheme-handler/http=missing.desktop;chosen.desktop;\n");
        tree.WriteDefaults("usr-share/applications/mimeapps.list", "x-scheme-handler/http=system.desktop\n");
        tree.WriteEntry("chosen.desktop", "chosen %u");
        tree.WriteEntry("system.desktop", "system %u");
        EXPECT_EQ(os::DesktopRegistry(tree.Folders()).ReadDefaultValue(key), "chosen %u");
    }
    {
        XdgTree tree;
        tree.SetDesktops({"kde"});
        tree.WriteDefaults("etc-xdg/mimeapps.list", "x-scheme-handler/http=common.desktop\n");
        tree.WriteDefaults("etc-xdg/kde-mimeapps.list", "x-scheme-handler/http=kde.desktop\n");
        tree.WriteEntry("common.desktop", "common");
        tree.WriteEntry("kde.desktop", "kde");
        EXPECT_EQ(os::DesktopRegistry(tree.Folders()).ReadDefaultValue(key), "kde");
    }
    {
        XdgTree tree;
        tree.WriteDefaults("usr-share/applications/mimeapps.list", "text/html=viewer.desktop\n");
        tree.WriteDefaults("config/mimeapps.list", "x-scheme-handler/http=missing.desktop\n");
        tree.WriteEntry("viewer.desktop", "viewer\\s%f");
        const os::DesktopRegistry registry(tree.Folders());
        EXPECT_EQ(registry.ReadDefaultValue(key), "viewer %f");
        EXPECT_EQ(registry.ReadDefaultValue("software\\classes\\HTMLFILE\\shell\\opennew\\command"), "viewer %f");
        EXPECT_EQ(registry.ReadDefaultValue("SOFTWARE\\Classes\\htmlfile\\shell\\open\\command"), std::nullopt);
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
