// Finding the program that opens web pages and starting it.
#pragma once

#include <string>

namespace os {
class MachineRegistry;
}

// For the kind "INTERNET" (any letter case) the web-page program's path or
// command. False with "Error: <kind> not supported" or "Error: <kind> not in
// Registry" in command otherwise. command is written on every path.
bool GetOpenCommand(const std::string& kind, std::string& command);

// Starts a command line without waiting. result: "OK", "0",
// "ERROR_FILE_NOT_FOUND", "ERROR_PATH_NOT_FOUND", "ERROR_BAD_FORMAT",
// "OTHER_ERROR" or "OTHER_ERROR_2" (the start raised an error).
void RunCommand(const std::string& commandLine, std::string& result);

// Opens argument with the program for kind. The program and the argument are
// handed over as separate arguments, so neither can change what runs.
// result: a RunCommand word, or GetOpenCommand's error text.
void OpenWithProgram(const std::string& kind, const std::string& argument, std::string& result);

// The registry GetOpenCommand reads: the system's own, or (for tests) the one
// given here, which must outlive its use. nullptr returns to the system's.
void SetOpenCommandRegistry(const os::MachineRegistry* registry);
