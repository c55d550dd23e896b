/*
 * Turns a document kind into the program registered for web pages and starts it, reporting each
 * outcome as a word in a string. OpenWithProgram first asks GetOpenCommand, which reads the
 * registry value and cuts the program out of it, then starts that program with the argument.
 * RunCommand skips the lookup and starts a given command line. The lookup goes through one
 * file-wide registry pointer, so a substitute affects every later call until it is reset.
 */
#include "common/Launch.h"

#include "platform/os/ProgramStart.h"
#include "platform/os/Registry.h"
#include "platform/os/TextHelpers.h"

#include <memory>

namespace {

// The one document kind that has a program: web pages.
constexpr char kInternetKind[] = "INTERNET";

const os::MachineRegistry* substituteRegistry = nullptr;

// The web-page key of the substitute registry, else of the system's.
std::string ReadWebPageCommandValue()
{
    // Holds the system registry only when there is no substitute; the reference below points into
    // it, so it must live until the value is read.
    const std::unique_ptr<os::MachineRegistry> system = substituteRegistry ? nullptr : os::SystemRegistry();
    const os::MachineRegistry& registry = substituteRegistry ? *substituteRegistry : *system;
    return registry.ReadDefaultValue(os::kWebPageCommandKey).value_or(std::string());
}

// The program out of a registry command: a quoted path without its quotes and
// what follows them; else the text before the first placeholder ('%').
std::string CommandOf(const std::string& value)
{
    if (!value.empty() && value.front() == '"') {
        const std::size_t closing = value.find('"', 1);
        // For "C:\web.exe" %1 the closing quote is at index 11, so 10 characters from index 1 give
        // C:\web.exe. Without a closing quote, everything after the opening one is taken.
        return value.substr(1, closing == std::string::npos ? std::string::npos : closing - 1);
    }
    // With no '%' the whole value is kept; a space left before the placeholder is trimmed by
    // GetOpenCommand.
    return value.substr(0, value.find('%'));
}

std::string ResultWord(os::StartOutcome outcome)
{
    switch (outcome) {
    case os::StartOutcome::Started: return "OK";
    case os::StartOutcome::OutOfResources: return "0";
    case os::StartOutcome::FileNotFound: return "ERROR_FILE_NOT_FOUND";
    case os::StartOutcome::PathNotFound: return "ERROR_PATH_NOT_FOUND";
    case os::StartOutcome::BadFormat: return "ERROR_BAD_FORMAT";
    case os::StartOutcome::OtherError: break;
    }
    return "OTHER_ERROR";
}

}  // namespace

void SetOpenCommandRegistry(const os::MachineRegistry* registry) { substituteRegistry = registry; }

bool GetOpenCommand(const std::string& kind, std::string& command)
{
    try {
        if (!os::SameIgnoringCase(kind, kInternetKind)) {
            command = "Error: " + kind + " not supported";
            return false;
        }
        const std::string value = std::string(os::Trim(ReadWebPageCommandValue(), os::IsControlOrSpace));
        // A value of nothing but spaces or control characters counts as missing too.
        if (value.empty()) {
            command = "Error: " + kind + " not in Registry";
            return false;
        }
        command = std::string(os::Trim(CommandOf(value), os::IsControlOrSpace));
        return true;
    } catch (...) {
        // An exception during the lookup is reported just like a missing entry.
        command = "Error: " + kind + " not in Registry";
        return false;
    }
}

void RunCommand(const std::string& commandLine, std::string& result)
{
    try {
        result = ResultWord(os::StartCommandLine(commandLine));
    } catch (...) {
        result = "OTHER_ERROR_2";
    }
}

void OpenWithProgram(const std::string& kind, const std::string& argument, std::string& result)
{
    std::string command;
    // On failure command holds the error text, which becomes the result, and nothing is started.
    if (!GetOpenCommand(kind, command)) {
        result = command;
        return;
    }
    try {
        result = ResultWord(os::StartProgram(command, {argument}));
    } catch (...) {
        result = "OTHER_ERROR_2";
    }
}
