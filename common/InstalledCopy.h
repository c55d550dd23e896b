// Telling an installed copy of the program from one run where it was built or
// unpacked. The install rules put a marker file into the installation; only an
// installed copy finds it, at a fixed path relative to its own folder.
#pragma once

#include <string>

// The marker's path relative to the program's folder, as the build's install
// layout puts it ('/' separated); empty in a build without install rules.
std::string InstallMarkerFromProgram();

// True when a regular file lies at markerFromProgram below programDir (which
// ends with its separator). An empty marker path never matches.
bool IsInstalledCopy(const std::string& programDir, const std::string& markerFromProgram);

// The same for the running program's own marker.
bool IsInstalledCopy(const std::string& programDir);
