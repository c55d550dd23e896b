#include "SettingsLocation.h"

#include "ProgramEnvironment.h"

std::string ChooseIniFileName(const std::string& executablePath,
                              const std::function<bool(const std::string&)>& canWrite,
                              const std::string& userConfigDir)
{
    const std::string besideProgram = IniFileNameFor(executablePath);
    if (userConfigDir.empty() || canWrite(besideProgram))
        return besideProgram;
    return userConfigDir + besideProgram.substr(ProgramDirFor(besideProgram).size());
}
