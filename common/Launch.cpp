#include "common/Launch.h"

#include "platform/os/ProgramStart.h"
#include "platform/os/Registry.h"
#include "platform/os/TextHelpers.h"

#include <memory>
#include <vector>

namespace {

// The one document kind that has a program: web pages.
constexpr char kInternetKind[] = "INTERNET";

const os::MachineRegistry* substituteRegistry = nullptr;

std::string UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The registry to read: the substitute, else the system's, kept alive by holder.
const os::MachineRegistry& OpenCommandRegistry(std::unique_ptr<os::MachineRegistry>& holder)
{
    if (substituteRegistry)
        return *substituteRegistry;
    holder = os::SystemRegistry();
    return *holder;
}

std::string ReadWebPageCommandValue()
{
    std::unique_ptr<os::MachineRegistry> holder;
    return OpenCommandRegistry(holder).ReadDefaultValue(os::kWebPageCommandKey).value_or(std::string());
}

// The program out of a registry command: a quoted path without its quotes and
// what follows them; else the text before the first placeholder ('%').
std::string CommandOf(const std::string& value)
{
    if (!value.empty() && value.front() == '"') {
        const std::size_t closing = value.find('"', 1);
        return value.substr(1, closing == std::string::npos ? std::string::npos : closing - 1);
    }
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
        if (UpperAscii(kind) != kInternetKind) {
            command = "Error: " + kind + " not supported";
            return false;
        }
        const std::string value = std::string(os::Trim(ReadWebPageCommandValue(), os::IsControlOrSpace));
        if (value.empty()) {
            command = "Error: " + kind + " not in Registry";
            return false;
        }
        command = std::string(os::Trim(CommandOf(value), os::IsControlOrSpace));
        return true;
    } catch (...) {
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
    if (!GetOpenCommand(kind, command)) {
        result = command;
        return;
    }
    try {
        // A registry that knows the command word by word (a Linux desktop's
        // Exec line, say) gives the program its own arguments too; otherwise
        // the program named in the text gets the argument alone.
        std::unique_ptr<os::MachineRegistry> holder;
        auto words = OpenCommandRegistry(holder).CommandWords(os::kWebPageCommandKey, argument);
        if (!words || words->empty())
            words = std::vector<std::string>{command, argument};
        const std::string program = words->front();
        words->erase(words->begin());
        result = ResultWord(os::StartProgram(program, *words));
    } catch (...) {
        result = "OTHER_ERROR_2";
    }
}
