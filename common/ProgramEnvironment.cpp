/*
 * Builds the environment from an executable's path and holds the one copy that the accessors read.
 * Building stores nothing: the result takes effect only once it is passed to
 * SetProgramEnvironment.
 */
#include "common/ProgramEnvironment.h"

#include "common/InstalledCopy.h"
#include "platform/os/UserFolders.h"

#include <utility>

namespace {

// Set once by main, and by tests around each of theirs.
ProgramEnvironment programEnvironment;

}  // namespace

ProgramEnvironment ProgramEnvironmentFor(const std::string& executablePath)
{
    ProgramEnvironment environment;
    // The order matters: the marker check needs the folder, and the settings place needs the
    // marker's answer.
    environment.programDir = ProgramDirFor(executablePath);
    environment.installedCopy = IsInstalledCopy(environment.programDir);
    environment.settings = ChooseSettingsPlace(executablePath, environment.installedCopy,
                                               os::UserConfigDir("plusszo"), RealFileChecks());
    return environment;
}

// The reference is to the shared object, so a later SetProgramEnvironment changes what its holder
// sees.
const ProgramEnvironment& CurrentProgramEnvironment() { return programEnvironment; }

void SetProgramEnvironment(ProgramEnvironment environment) { programEnvironment = std::move(environment); }

void SetProgramEnvironment(const std::string& iniFileName, const std::string& programDir)
{
    SetProgramEnvironment(ProgramEnvironment{programDir, false, {iniFileName, iniFileName}});
}
