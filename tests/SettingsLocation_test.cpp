#include "SettingsLocation.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A file system described by what lies where and what may be done with it.
struct Disk {
    std::set<std::string> files;     // exist and can be read
    std::set<std::string> unreadable;
    std::set<std::string> writable;  // a save there would succeed

    FileChecks Checks() const
    {
        return {
            [this](const std::string& path) { return files.count(path) + unreadable.count(path) > 0; },
            [this](const std::string& path) { return files.count(path) > 0; },
            [this](const std::string& path) { return writable.count(path) > 0; },
        };
    }
};

struct Case {
    const char* what;
    const char* executable;
    bool installed;
    const char* userDir;
    Disk disk;
    const char* readFrom;
    const char* writeTo;
};

constexpr const char* userDir = "/home/anna/.config/plusszo/";
constexpr const char* userFile = "/home/anna/.config/plusszo/plusszo.ini";

}  // namespace

// A copy where it was built or unpacked keeps its settings beside itself when a
// save there would work; otherwise, and always when installed, they are saved in
// the user's folder. A readable file beside the program (a teacher's) is read
// until the user's own file exists; from then on that one wins.
TEST(SettingsLocation, ReadsBesideTheProgramWritesWhereItCan)
{
    const Case cases[] = {
        {"writable own folder", "/home/anna/plusszo/plusszo", false, userDir,
         {{}, {}, {"/home/anna/plusszo/plusszo.ini"}},
         "/home/anna/plusszo/plusszo.ini", "/home/anna/plusszo/plusszo.ini"},
        {"read-only folder, no files", "/opt/plusszo/plusszo", false, userDir, {},
         userFile, userFile},
        {"read-only folder, a teacher's file", "/opt/plusszo/plusszo", false, userDir,
         {{"/opt/plusszo/plusszo.ini"}, {}, {}},
         "/opt/plusszo/plusszo.ini", userFile},
        {"a teacher's file, the user's own saved since", "/opt/plusszo/plusszo", false, userDir,
         {{"/opt/plusszo/plusszo.ini", userFile}, {}, {}},
         userFile, userFile},
        {"the user's own file unreadable still wins", "/opt/plusszo/plusszo", false, userDir,
         {{"/opt/plusszo/plusszo.ini"}, {userFile}, {}},
         userFile, userFile},
        {"an unreadable file beside is not read", "/opt/plusszo/plusszo", false, userDir,
         {{}, {"/opt/plusszo/plusszo.ini"}, {}},
         userFile, userFile},
        {"installed, folder writable (root)", "/usr/bin/plusszo", true, userDir,
         {{}, {}, {"/usr/bin/plusszo.ini"}},
         userFile, userFile},
        {"installed, a teacher's file beside it", "/usr/games/plusszo", true, userDir,
         {{"/usr/games/plusszo.ini"}, {}, {"/usr/games/plusszo.ini"}},
         "/usr/games/plusszo.ini", userFile},
        {"Windows, read-only Program Files", "C:\\Program Files\\Plusszo\\plusszo.exe", false,
         "C:\\Users\\Anna\\AppData\\Roaming\\plusszo\\", {},
         "C:\\Users\\Anna\\AppData\\Roaming\\plusszo\\plusszo.ini",
         "C:\\Users\\Anna\\AppData\\Roaming\\plusszo\\plusszo.ini"},
        {"no user folder known", "/opt/plusszo/plusszo", false, "", {},
         "/opt/plusszo/plusszo.ini", "/opt/plusszo/plusszo.ini"},
    };
    for (const Case& c : cases) {
        const SettingsPlace place = ChooseSettingsPlace(c.executable, c.installed, c.userDir, c.disk.Checks());
        EXPECT_EQ(place.readFrom, c.readFrom) << c.what;
        EXPECT_EQ(place.writeTo, c.writeTo) << c.what;
    }
}
