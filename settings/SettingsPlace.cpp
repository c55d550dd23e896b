#include "settings/SettingsPlace.h"

#include "platform/os/ProcessInfo.h"
#include "platform/os/UserFolders.h"

#include <filesystem>
#include <system_error>

namespace {

// Both separators count, so a path of either platform splits the same way.
std::size_t lastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

}  // namespace

std::string IniFileNameFor(const std::string& executablePath)
{
    const std::size_t separator = lastSeparator(executablePath);
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    const std::size_t dot = executablePath.rfind('.');
    // For "/opt/my.app/plusszo" the last dot is at 7 and the name starts at 12, so the dot belongs
    // to the folder and ".ini" is appended.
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

SettingsPlace ChooseSettingsPlace(const std::string& executablePath, bool installedCopy,
                                  const std::string& userConfigDir, const FileChecks& checks)
{
    const std::string besideProgram = IniFileNameFor(executablePath);
    if (userConfigDir.empty() || (!installedCopy && checks.canWrite(besideProgram)))
        return {besideProgram, besideProgram};
    // Cutting the folder part off leaves the bare file name, so userConfigDir must already end
    // with its separator.
    const std::string userFile = userConfigDir + besideProgram.substr(ProgramDirFor(besideProgram).size());
    if (checks.exists(userFile) || !checks.canRead(besideProgram))
        return {userFile, userFile};
    // Reading and writing part here: the first save creates userFile, which the next start then
    // finds and prefers.
    return {besideProgram, userFile};
}

std::string JournalFileNameFor(const std::string& settingsFile)
{
    const std::size_t separator = lastSeparator(settingsFile);
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    const std::size_t dot = settingsFile.rfind('.');
    const std::size_t nameEnd = dot == std::string::npos || dot < nameStart ? settingsFile.size() : dot;
    return settingsFile.substr(0, nameEnd) + "-naplo.csv";
}

std::string ChooseJournalPlace(const SettingsPlace& settings) { return JournalFileNameFor(settings.writeTo); }

std::string ChoosePagePlace(const std::string& programDir, const std::string& fileName, bool installedCopy,
                            std::string userDataDir, const FileChecks& checks)
{
    const std::string besideProgram = programDir + fileName;
    if (!installedCopy && checks.canWrite(besideProgram))
        return besideProgram;
    if (userDataDir.empty() || !checks.makeFolder(userDataDir))
        return installedCopy ? std::string() : besideProgram;
    // userDataDir is not empty here, so size() - 1 cannot wrap round.
    if (lastSeparator(userDataDir) != userDataDir.size() - 1)
        userDataDir += os::PathSeparator();
    return userDataDir + fileName;
}

FileChecks RealFileChecks()
{
    return {
        [](const std::string& path) {
            std::error_code error;
            // symlink_status does not follow links, so a link whose target is gone still counts as
            // existing; the error code keeps a failed lookup from throwing.
            return std::filesystem::exists(std::filesystem::symlink_status(path, error));
        },
        os::CanReadFile,
        os::CanWriteFile,
        os::EnsureDir,
    };
}
