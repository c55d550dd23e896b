#include "common/ProgramEnvironment.h"

#include "common/InstalledCopy.h"
#include "common/RandomRange.h"
#include "common/SettingsLocation.h"
#include "platform/os/UserFolders.h"

namespace {
std::string& iniFileName()
{
    static std::string value;
    return value;
}
std::string& programDir()
{
    static std::string value;
    return value;
}
std::string& iniReadFileName()
{
    static std::string value;
    return value;
}
bool& installedCopy()
{
    static bool value = false;
    return value;
}

// Both separators count, so a path of either platform splits the same way.
std::size_t lastSeparator(const std::string& path) { return path.find_last_of("/\\"); }
}  // namespace

const std::string& IniFileName() { return iniFileName(); }
const std::string& ProgramDir() { return programDir(); }
const std::string& IniReadFileName() { return iniReadFileName(); }
bool InstalledCopy() { return installedCopy(); }

std::string IniFileNameFor(const std::string& executablePath)
{
    const std::size_t separator = lastSeparator(executablePath);
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    const std::size_t dot = executablePath.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return executablePath + ".ini";
    return executablePath.substr(0, dot) + ".ini";
}

std::string ProgramDirFor(const std::string& executablePath)
{
    const std::size_t separator = lastSeparator(executablePath);
    if (separator == std::string::npos)
        return std::string();
    return executablePath.substr(0, separator + 1);
}

void InitProgramEnvironment(const std::string& executablePath, std::uint32_t seed)
{
    ProgramRandom().Seed(seed);
    programDir() = ProgramDirFor(executablePath);
    installedCopy() = IsInstalledCopy(programDir());
    const SettingsPlace place =
        ChooseSettingsPlace(executablePath, installedCopy(), os::UserConfigDir("plusszo"), RealFileChecks());
    iniFileName() = place.writeTo;
    iniReadFileName() = place.readFrom;
}

void SetProgramEnvironment(const std::string& iniFile, const std::string& dir)
{
    iniFileName() = iniFile;
    iniReadFileName() = iniFile;
    programDir() = dir;
    installedCopy() = false;
}
