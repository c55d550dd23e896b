#include "platform/os/ProgramStart.h"

#include "platform/os/TextHelpers.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace os {

std::vector<std::string> SplitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char c : commandLine) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

std::string QuoteWindowsArgument(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;

    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only right before a quote.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        quoted += c;
        backslashes = 0;
    }
    // The closing quote follows: double the backslashes before it.
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

std::string WindowsCommandLine(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string commandLine = "\"" + program + "\"";
    for (const std::string& argument : arguments)
        commandLine.append(" ").append(QuoteWindowsArgument(argument));
    return commandLine;
}

#ifdef _WIN32
namespace {

StartOutcome WinExecOutcome(UINT code)
{
    if (code >= 32)
        return StartOutcome::Started;
    switch (code) {
    case 0: return StartOutcome::OutOfResources;
    case ERROR_FILE_NOT_FOUND: return StartOutcome::FileNotFound;
    case ERROR_PATH_NOT_FOUND: return StartOutcome::PathNotFound;
    case ERROR_BAD_FORMAT: return StartOutcome::BadFormat;
    default: return StartOutcome::OtherError;
    }
}

}  // namespace

StartOutcome StartCommandLine(const std::string& commandLine)
{
    return WinExecOutcome(WinExec(commandLine.c_str(), SW_SHOWNORMAL));
}

StartOutcome StartProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    return StartCommandLine(WindowsCommandLine(program, arguments));
}
#else
namespace {

bool Exists(const std::string& path, mode_t type)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

}  // namespace

std::string FindOnPath(const std::string& name)
{
    const char* variable = std::getenv("PATH");
    const std::string path = variable ? variable : "/usr/local/bin:/usr/bin:/bin";
    std::string firstFile;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        const std::string folder = path.substr(start, end - start);
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && folder.front() == '/' && Exists(candidate, S_IFREG)) {
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate;
            if (firstFile.empty())
                firstFile = candidate;
        }
        if (end == path.size())
            return firstFile;
        start = end + 1;
    }
}

namespace {

StartOutcome ExecErrorOutcome(int error, const std::string& path)
{
    switch (error) {
    case ENOENT:
        if (!Exists(FolderOf(path), S_IFDIR))
            return StartOutcome::PathNotFound;
        // The file is there but its loader or interpreter is not.
        return Exists(path, S_IFREG) ? StartOutcome::BadFormat : StartOutcome::FileNotFound;
    case ENOTDIR: return StartOutcome::PathNotFound;
    case EACCES: return Exists(path, S_IFREG) ? StartOutcome::BadFormat : StartOutcome::OtherError;
    case ENOEXEC:
    case ELIBBAD: return StartOutcome::BadFormat;
    case ENOMEM:
    case EAGAIN: return StartOutcome::OutOfResources;
    default: return StartOutcome::OtherError;
    }
}

[[noreturn]] void ReportErrorAndExit(int reportPipe, int error)
{
    [[maybe_unused]] const ssize_t written = write(reportPipe, &error, sizeof error);
    _exit(127);
}

// Runs in the forked child of a possibly multi-threaded program, so only
// async-signal-safe calls: fork again and let the middle process end at once,
// so the program is adopted by init and never stays a zombie of ours. An exec
// error travels back through the close-on-exec pipe; a successful exec closes
// the pipe without a word.
[[noreturn]] void StartDetached(const char* path, char* const* argv, int reportPipe)
{
    const pid_t grandchild = fork();
    if (grandchild < 0)
        ReportErrorAndExit(reportPipe, errno);
    if (grandchild > 0)
        _exit(0);

    setsid();
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execv(path, argv);
    ReportErrorAndExit(reportPipe, errno);
}

// The errno the child sent, or 0 when the program started.
int ReadStartError(int reportPipe)
{
    int error = 0;
    ssize_t got = 0;
    do
        got = read(reportPipe, &error, sizeof error);
    while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace

StartOutcome StartProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty())
        return StartOutcome::FileNotFound;
    const std::string path = program.find('/') == std::string::npos ? FindOnPath(program) : program;
    if (path.empty())
        return StartOutcome::FileNotFound;

    // Everything the child needs is prepared here: after fork it may not allocate.
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return ExecErrorOutcome(errno, path);

    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        StartDetached(path.c_str(), argv.data(), report[1]);
    }
    const int forkError = errno;
    close(report[1]);
    if (child < 0) {
        close(report[0]);
        return ExecErrorOutcome(forkError, path);
    }

    // The pipe reaches its end when the program has started or the child has failed.
    const int error = ReadStartError(report[0]);
    close(report[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return error == 0 ? StartOutcome::Started : ExecErrorOutcome(error, path);
}

StartOutcome StartCommandLine(const std::string& commandLine)
{
    const std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty())
        return StartOutcome::FileNotFound;
    return StartProgram(words.front(), std::vector<std::string>(words.begin() + 1, words.end()));
}
#endif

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
    const int size = MultiByteToWideChar(CP_UTF8, 0, address.data(), static_cast<int>(address.size()), nullptr, 0);
    std::wstring document(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, address.data(), static_cast<int>(address.size()), document.data(), size);
    const auto code = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", document.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return code > 32;
}
#else
bool OpenWithShell(const std::string& /*address*/) { return false; }
#endif

}  // namespace os
