/*
 * Picks the files that settings are read from and written to, with the file checks passed in by
 * the caller.
 */
#include "common/SettingsLocation.h"

#include "common/ProgramEnvironment.h"
#include "platform/os/UserFolders.h"

#include <filesystem>
#include <system_error>

SettingsPlace ChooseSettingsPlace(const std::string& executablePath, bool installedCopy,
                                  const std::string& userConfigDir, const FileChecks& checks)
{
    const std::string besideProgram = IniFileNameFor(executablePath);
    if (userConfigDir.empty() || (!installedCopy && checks.canWrite(besideProgram)))
        return {besideProgram, besideProgram};
    // Only the file name is kept: "/opt/app/x.ini" loses "/opt/app/" and "x.ini" goes below the
    // user's folder.
    const std::string userFile = userConfigDir + besideProgram.substr(ProgramDirFor(besideProgram).size());
    if (checks.exists(userFile) || !checks.canRead(besideProgram))
        return {userFile, userFile};
    // Reads come from beside the program until a save creates the user's file, which the check
    // above then prefers.
    return {besideProgram, userFile};
}

FileChecks RealFileChecks()
{
    return {
        [](const std::string& path) {
            std::error_code error;
            // symlink_status does not follow links, so a dangling link counts as existing.
            return std::filesystem::exists(std::filesystem::symlink_status(path, error));
        },
        os::CanReadFile,
        os::CanWriteFile,
    };
}
