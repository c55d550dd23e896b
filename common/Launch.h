// Finding the program that opens web pages and starting it.
#pragma once

#include <cstdint>
#include <string>

// Two upper-case hexadecimal digits, high digit first (14 gives "0E").
std::string ByteToHex(std::uint8_t value);

// For the kind "INTERNET" (any letter case) the web-page program's path or
// command. False with "Error: <kind> not supported" or "Error: <kind> not in
// Registry" in command otherwise. command is written on every path.
bool GetOpenCommand(const std::string& kind, std::string& command);

// Starts a command line without waiting. result: "OK", "0",
// "ERROR_FILE_NOT_FOUND", "ERROR_PATH_NOT_FOUND", "ERROR_BAD_FORMAT",
// "OTHER_ERROR" or "OTHER_ERROR_2" (the start raised an error).
void RunCommand(const std::string& commandLine, std::string& result);

// Opens argument with the program for kind. The program and the argument are
// handed over as two separate arguments, so neither can change what runs.
// result: a RunCommand word, or GetOpenCommand's error text.
void OpenWithProgram(const std::string& kind, const std::string& argument, std::string& result);
