#include "common/InstalledCopy.h"

#include "tests/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

// Only a regular file at the marker's place makes a copy an installed one;
// the same program in its build folder, or with a folder of that name, is not.
TEST(InstalledCopy, FoundOnlyByItsMarkerFile)
{
    ServiceTestFolder folder;
    const std::string programDir = folder.Write("games/plusszo", "").substr(0, (folder / "games/").size());
    const std::string marker = "../share/plusszo/installed";

    EXPECT_FALSE(IsInstalledCopy(programDir, marker));
    std::filesystem::create_directories(folder / "share/plusszo/installed");
    EXPECT_FALSE(IsInstalledCopy(programDir, marker));  // a folder is no marker
    std::filesystem::remove(folder / "share/plusszo/installed");
    folder.Write("share/plusszo/installed", "");
    EXPECT_TRUE(IsInstalledCopy(programDir, marker));
    EXPECT_FALSE(IsInstalledCopy(programDir, ""));  // a build without install rules

    // The flat layout: program and data in one folder.
    folder.Write("plusszo/installed", "");
    EXPECT_TRUE(IsInstalledCopy(folder / "", "plusszo/installed"));
}
