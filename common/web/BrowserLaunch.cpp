// Opening web pages in the browser: the page cannot start programs and has no
// registry; a web address opens in a new tab of the browser the game runs in.
#include "common/Launch.h"

#include "platform/os/TextHelpers.h"

#include <emscripten.h>

namespace {

// The one document kind that has a program: web pages.
bool isInternet(const std::string& kind) { return os::SameIgnoringCase(kind, "INTERNET"); }

// The name GetOpenCommand gives the browser itself.
constexpr char kBrowserTab[] = "browser tab";

// A new tab with the address, cut off from this page (noopener). With
// noopener the browser hands back no window, opened or not; false only when
// the call itself failed.
EM_JS(int, openInNewTab, (const char* address), {
    try {
        window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

void SetOpenCommandRegistry(const os::MachineRegistry* /*registry*/) {}

bool GetOpenCommand(const std::string& kind, std::string& command)
{
    if (!isInternet(kind)) {
        command = "Error: " + kind + " not supported";
        return false;
    }
    command = kBrowserTab;
    return true;
}

void RunCommand(const std::string& /*commandLine*/, std::string& result) { result = "ERROR_FILE_NOT_FOUND"; }

void OpenWithProgram(const std::string& kind, const std::string& argument, std::string& result)
{
    std::string command;
    if (!GetOpenCommand(kind, command)) {
        result = command;
        return;
    }
    result = openInNewTab(argument.c_str()) ? "OK" : "OTHER_ERROR";
}
