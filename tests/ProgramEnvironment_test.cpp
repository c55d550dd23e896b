// The settings file's path and the program's folder from the executable's path.
#include "common/ProgramEnvironment.h"

#include <gtest/gtest.h>

TEST(ProgramEnvironment, SettingsFileAndProgramFolderFollowTheExecutable)
{
    struct Case {
        const char* executable;
        const char* ini;
        const char* dir;
    };
    const Case cases[] = {
        {"C:\\Apps\\Tutor\\game.exe", "C:\\Apps\\Tutor\\game.ini", "C:\\Apps\\Tutor\\"},
        {"/opt/tutor/plusszo", "/opt/tutor/plusszo.ini", "/opt/tutor/"},      // no extension
        {"/opt/v1.2/plusszo", "/opt/v1.2/plusszo.ini", "/opt/v1.2/"},          // a dot in a folder
        {"/home/a/game.tar.gz", "/home/a/game.tar.ini", "/home/a/"},           // the last dot only
        {"C:\\game.exe", "C:\\game.ini", "C:\\"},                              // a drive's root
        {"/plusszo", "/plusszo.ini", "/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IniFileNameFor(c.executable), c.ini) << c.executable;
        EXPECT_EQ(ProgramDirFor(c.executable), c.dir) << c.executable;
    }
}
