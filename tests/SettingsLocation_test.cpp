#include "SettingsLocation.h"

#include "ProgramEnvironment.h"

#include <gtest/gtest.h>

namespace {

struct Location {
    const char* executable;
    bool besideWritable;
    const char* userConfigDir;
    const char* expected;
};

}  // namespace

// A copy in a folder it can write keeps its settings beside itself; an installed
// copy keeps them in the user's folder, under the program's own file name.
TEST(SettingsLocation, BesideTheProgramOnlyWhereItCanWrite)
{
    const Location cases[] = {
        {"/home/anna/plusszo/plusszo", true, "/home/anna/.config/plusszo/", "/home/anna/plusszo/plusszo.ini"},
        {"/usr/bin/plusszo", false, "/home/anna/.config/plusszo/", "/home/anna/.config/plusszo/plusszo.ini"},
        {"C:\\Program Files\\Plusszo\\plusszo.exe", false, "C:\\Users\\Anna\\AppData\\Roaming\\plusszo\\",
         "C:\\Users\\Anna\\AppData\\Roaming\\plusszo\\plusszo.ini"},
        {"/usr/bin/plusszo", false, "", "/usr/bin/plusszo.ini"},  // no user folder known
    };
    for (const Location& location : cases) {
        std::string asked;
        const auto canWrite = [&](const std::string& path) {
            asked = path;
            return location.besideWritable;
        };
        EXPECT_EQ(ChooseIniFileName(location.executable, canWrite, location.userConfigDir), location.expected)
            << location.executable;
        if (*location.userConfigDir != '\0') {
            EXPECT_EQ(asked, IniFileNameFor(location.executable)) << location.executable;
        }
    }
}
