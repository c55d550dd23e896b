// Starting another program without a shell and without waiting for it, and
// handing a web address to the system's shell; turning a command line into a
// program and its arguments, and back.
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

// How a start ended, in the classes WinExec reports.
enum class StartOutcome {
    Started,         // the program runs
    OutOfResources,  // no memory or process slot for it
    FileNotFound,    // no such program
    PathNotFound,    // a folder of the program's path does not exist
    BadFormat,       // the file is not a program that can run
    OtherError,      // any other failure
};

// Starts program with these arguments, each handed over exactly as given.
// A program without a folder is looked for on PATH (Linux); on Windows the
// program path is quoted so its blanks cannot split it.
StartOutcome StartProgram(const std::string& program, const std::vector<std::string>& arguments);

// Starts a whole command line: through WinExec on Windows; elsewhere split
// by SplitCommandLine's rules into the program and its arguments.
StartOutcome StartCommandLine(const std::string& commandLine);

#ifndef _WIN32
// The file a bare program name runs, found on PATH as execvp would: the first
// executable file; else the first file at all (it then fails as not a
// program); empty when none exists. Unlike execvp, an empty or relative entry
// of PATH is skipped: it would run a program out of whatever the current
// folder is.
std::string FindOnPath(const std::string& name);
#endif

// Whether address is a web address (http or https, any letter case): the only
// kind handed to the shell, which would otherwise open a file or start a
// program named in it.
bool IsShellWebAddress(const std::string& address);

// Hands a web address to the shell as one document, which opens it the way
// the system opens it for the user (on Windows the address's own protocol
// association, whatever browser the user has chosen). True when the shell
// started something for it. False for any other text, when the shell knows no
// program for it, and where the system has no such shell call (elsewhere the
// desktop's own choice is already what the web-page program is: xdg-open).
bool OpenWithShell(const std::string& address);

}  // namespace os
