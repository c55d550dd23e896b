#include "settings/SettingsPlace.h"

#include "platform/os/NewFileBeside.h"
#include "platform/os/ProcessInfo.h"
#include "tests/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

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
TEST(SettingsPlace, ReadsBesideTheProgramWritesWhereItCan)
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

// The pages go where the settings would be saved: beside a copy run from its
// own writable folder, else in the user's data folder (made when missing, its
// separator added); with no such folder a copy of its own keeps them beside
// itself and an installed copy writes none.
TEST(SettingsPlace, PagesGoBesideTheProgramOrIntoTheUsersDataFolder)
{
    constexpr const char* dataDir = "/home/anna/.local/share/plusszo";
    // The separator added to a folder given without one is the system's own.
    const std::string userPage = std::string(dataDir) + os::PathSeparator() + "sugo1.htm";
    struct PageCase {
        const char* what;
        const char* programDir;
        bool installed;
        const char* userDataDir;
        bool folderMade;
        std::set<std::string> writable;
        std::string expected;
    };
    const PageCase cases[] = {
        {"writable own folder", "/home/anna/plusszo/", false, dataDir, true, {"/home/anna/plusszo/sugo1.htm"},
         "/home/anna/plusszo/sugo1.htm"},
        {"read-only own folder", "/opt/plusszo/", false, dataDir, true, {}, userPage},
        {"installed, folder writable (root)", "/usr/bin/", true, dataDir, true, {"/usr/bin/sugo1.htm"}, userPage},
        {"user folder given with its separator", "/opt/plusszo/", true, "/home/anna/.local/share/plusszo/", true, {},
         "/home/anna/.local/share/plusszo/sugo1.htm"},
        {"user folder cannot be made", "/opt/plusszo/", false, dataDir, false, {}, "/opt/plusszo/sugo1.htm"},
        {"installed, no user folder", "/usr/bin/", true, "", true, {}, ""},
        {"installed, user folder cannot be made", "/usr/bin/", true, dataDir, false, {}, ""},
    };
    for (const PageCase& c : cases) {
        Disk disk;
        disk.writable = c.writable;
        FileChecks checks = disk.Checks();
        std::vector<std::string> made;
        checks.makeFolder = [&](const std::string& folder) {
            made.push_back(folder);
            return c.folderMade;
        };
        EXPECT_EQ(ChoosePagePlace(c.programDir, "sugo1.htm", c.installed, c.userDataDir, checks), c.expected)
            << c.what;
        const bool besideWritable = !c.installed && c.writable.count(std::string(c.programDir) + "sugo1.htm") > 0;
        EXPECT_EQ(made.empty(), besideWritable || *c.userDataDir == '\0')
            << c.what << ": the user folder is made only when the page would go there";
    }
}

// Needs child processes that become other users: not on Windows, nor in the
// browser, where GoogleTest has no death tests.
#if !defined(_WIN32) && GTEST_HAS_DEATH_TEST
// In a shared folder (writable by all, sticky, as /tmp) a settings file that
// another user planted there, a link to a file anyone may write, cannot be
// replaced by this user's save: the copy then saves into the user's own folder
// from the start. A link of the user's own there is theirs to replace. Root
// may replace anything, so the choice is made as two ordinary users in child
// processes.
TEST(SettingsPlace, SettingsFilePlantedInASharedFolderSendsTheSaveToTheUsersFolder)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as two other users";
    constexpr uid_t user = 65534;     // who starts the program
    constexpr uid_t planter = 65533;  // who planted the link
    ServiceTestFolder folder;
    const std::string shared = folder / "shared";
    const std::string victim = folder.Write("victim", "[Beall]\nHatar=7\n");
    const std::string config = folder / "config/";
    const std::string link = shared + "/plusszo.ini";
    std::filesystem::create_directories(shared);
    std::filesystem::create_directories(config);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(chmod(victim.c_str(), 0666), 0);
    ASSERT_EQ(chown(config.c_str(), user, user), 0);
    ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);

    for (const uid_t owner : {planter, user}) {
        SCOPED_TRACE(owner == user ? "the user's own link" : "another user's link");
        ASSERT_EQ(lchown(link.c_str(), owner, owner), 0);
        const std::string expected = owner == user ? link : config + "plusszo.ini";
        EXPECT_EXIT(
            {
                if (setuid(user) != 0)
                    std::_Exit(2);
                const SettingsPlace place = ChooseSettingsPlace(shared + "/plusszo", false, config, RealFileChecks());
                // The probe agrees with what the save itself meets.
                std::string reason;
                const bool saved = os::ReplaceFileContents(link, "[Beall]\nHatar=3\n", &reason);
                std::_Exit(place.writeTo != expected ? 1 : saved != (owner == user) ? 3 : 0);
            },
            ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(ReadWholeFile(victim), "[Beall]\nHatar=7\n");
    }
}
#endif

// The settings file's path and the program's folder from the executable's path.
TEST(SettingsPlace, SettingsFileAndProgramFolderFollowTheExecutable)
{
    struct Names {
        const char* executable;
        const char* ini;
        const char* dir;
    };
    const Names cases[] = {
        {"C:\\Apps\\Tutor\\game.exe", "C:\\Apps\\Tutor\\game.ini", "C:\\Apps\\Tutor\\"},
        {"/opt/tutor/plusszo", "/opt/tutor/plusszo.ini", "/opt/tutor/"},      // no extension
        {"/opt/v1.2/plusszo", "/opt/v1.2/plusszo.ini", "/opt/v1.2/"},          // a dot in a folder
        {"/home/a/game.tar.gz", "/home/a/game.tar.ini", "/home/a/"},           // the last dot only
        {"C:\\game.exe", "C:\\game.ini", "C:\\"},                              // a drive's root
        {"/plusszo", "/plusszo.ini", "/"},
    };
    for (const Names& c : cases) {
        EXPECT_EQ(IniFileNameFor(c.executable), c.ini) << c.executable;
        EXPECT_EQ(ProgramDirFor(c.executable), c.dir) << c.executable;
    }
}

// The journal is named from the settings file and lies beside the file the
// settings are saved to, also while they are still read from a teacher's file
// beside the program.
TEST(SettingsPlace, JournalLivesBesideTheSavedSettings)
{
    const std::pair<const char*, const char*> names[] = {
        {"C:\\Apps\\Plusszo\\Plusszo.ini", "C:\\Apps\\Plusszo\\Plusszo-naplo.csv"},
        {"/home/a/.config/plusszo/plusszo.ini", "/home/a/.config/plusszo/plusszo-naplo.csv"},
        {"/opt/v1.2/plusszo", "/opt/v1.2/plusszo-naplo.csv"},  // a dot in a folder, none in the name
    };
    for (const auto& [settings, journal] : names)
        EXPECT_EQ(JournalFileNameFor(settings), journal) << settings;
    EXPECT_EQ(ChooseJournalPlace({"/opt/plusszo/plusszo.ini", userFile}), "/home/anna/.config/plusszo/plusszo-naplo.csv");
}
