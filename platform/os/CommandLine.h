// Turning a command line into a program and its arguments, and back.
#pragma once

#include <string>
#include <vector>

namespace os {

// Splits a command line into words without a shell: blanks (spaces, tabs)
// separate words, double quotes group blanks into a word and are removed.
// Nothing else is special: no variables, globs, escapes or redirections.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// One argument as a Windows program reads it back from its command line
// (CommandLineToArgvW rules): unchanged when it has no blank or quote,
// otherwise quoted, with quotes and the backslashes before them escaped.
std::string QuoteWindowsArgument(const std::string& argument);

// A Windows command line that starts program with exactly these arguments:
// the program path in quotes (its blanks cannot split it), then each argument
// quoted as needed.
std::string WindowsCommandLine(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace os
