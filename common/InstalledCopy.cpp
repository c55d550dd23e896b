/*
 * Tells an installed copy by looking for the build's marker file below the program's folder.
 */
#include "common/InstalledCopy.h"

#include <filesystem>
#include <system_error>

std::string InstallMarkerFromProgram()
{
#ifdef PLUSSZO_INSTALL_MARKER
    return PLUSSZO_INSTALL_MARKER;
#else
    return std::string();
#endif
}

bool IsInstalledCopy(const std::string& programDir, const std::string& markerFromProgram)
{
    // An empty folder would make the marker path relative to the current directory.
    if (markerFromProgram.empty() || programDir.empty())
        return false;
    // With an error code a failed lookup gives false instead of throwing.
    std::error_code error;
    const std::filesystem::path marker = std::filesystem::path(programDir) / markerFromProgram;
    return std::filesystem::is_regular_file(marker, error);
}

bool IsInstalledCopy(const std::string& programDir) { return IsInstalledCopy(programDir, InstallMarkerFromProgram()); }
