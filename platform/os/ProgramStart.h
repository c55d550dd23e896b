// Starting another program without a shell and without waiting for it.
#pragma once

#include <string>
#include <vector>

namespace os {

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

}  // namespace os
