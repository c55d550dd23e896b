// Where the settings file lives: beside the program when that place can be
// written, otherwise in the user's own configuration folder.
#pragma once

#include <functional>
#include <string>

// The settings file beside the executable (IniFileNameFor) when canWrite says it
// can be written there; otherwise a file of the same name in userConfigDir (which
// ends with its separator). Without a user folder the place beside the program
// stays, and a failed save reports it.
std::string ChooseIniFileName(const std::string& executablePath,
                              const std::function<bool(const std::string&)>& canWrite,
                              const std::string& userConfigDir);
