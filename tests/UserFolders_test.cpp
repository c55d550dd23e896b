#include "platform/os/UserFolders.h"

#include "tests/ScopedEnvironment.h"
#include "tests/SettingsFileSandbox.h"
#ifndef _WIN32
#include "tests/SmallTmpfs.h"
#endif

#include <gtest/gtest.h>

#include <QDir>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#ifdef _WIN32
// Settings and pages share the roaming application data folder; without
// APPDATA it is found below the user's profile.
TEST(UserFolders, FollowTheApplicationDataFolder)
{
    const ScopedEnvironment profile("USERPROFILE", "C:\\Users\\anna");
    {
        const ScopedEnvironment appData("APPDATA", "D:\\Roaming\\");
        EXPECT_EQ(os::UserConfigDir("plusszo"), "D:\\Roaming\\plusszo\\");
        EXPECT_EQ(os::UserDataDir("plusszo"), "D:\\Roaming\\plusszo\\");
    }
    {
        const ScopedEnvironment appData("APPDATA", nullptr);
        EXPECT_EQ(os::UserConfigDir("plusszo"), "C:\\Users\\anna\\AppData\\Roaming\\plusszo\\");
    }
}
#else
// The XDG variables win when they hold an absolute path; otherwise the folders
// lie below the home folder.
TEST(UserFolders, FollowTheXdgBaseFolders)
{
    const ScopedEnvironment home("HOME", "/home/anna");
    {
        const ScopedEnvironment config("XDG_CONFIG_HOME", "/cfg");
        const ScopedEnvironment data("XDG_DATA_HOME", "/data/");
        EXPECT_EQ(os::UserConfigDir("plusszo"), "/cfg/plusszo/");
        EXPECT_EQ(os::UserDataDir("plusszo"), "/data/plusszo/");
    }
    {
        const ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);
        const ScopedEnvironment data("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(os::UserConfigDir("plusszo"), "/home/anna/.config/plusszo/");
        EXPECT_EQ(os::UserDataDir("plusszo"), "/home/anna/.local/share/plusszo/");
    }
    {
        // Without HOME the account's own home folder stands in.
        const ScopedEnvironment noHome("HOME", nullptr);
        const ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);
        const passwd* account = getpwuid(getuid());
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(os::UserConfigDir("plusszo"), std::string(account->pw_dir) + "/.config/plusszo/");
    }
}
#endif

// A file can be written when it is a writable file, or when it is missing and its
// folder takes new files; a folder in its place or a missing folder cannot.
TEST(UserFolders, CanWriteFileLooksAtTheFileOrItsFolder)
{
    SettingsFileSandbox sandbox;
    EXPECT_TRUE(os::CanWriteFile(sandbox.Path()));
    sandbox.Write("[Beall]\n");
    EXPECT_TRUE(os::CanWriteFile(sandbox.Path()));
    EXPECT_FALSE(os::CanWriteFile(sandbox.Folder() + "missing/plusszo.ini"));
    EXPECT_FALSE(os::CanWriteFile(sandbox.Folder()));
}

TEST(UserFolders, EnsureDirCreatesParents)
{
    SettingsFileSandbox sandbox;
    const std::string folder = sandbox.Folder() + "a/b/plusszo/";
    EXPECT_TRUE(os::EnsureDir(folder));
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).exists());
    EXPECT_TRUE(os::EnsureDir(folder));
    sandbox.Write("");
    EXPECT_FALSE(os::EnsureDir(sandbox.Path() + "/sub"));  // under a file
}

#ifndef _WIN32
// The reason a save cannot happen is the system's own, found by trying it:
// a folder that is a file, a folder in the file's place, a full disk, a
// read-only disk. None leaves a probe file behind.
TEST(UserFolders, WriteProblemNamesTheSystemsReason)
{
    SettingsFileSandbox sandbox;
    EXPECT_EQ(os::WriteProblem(sandbox.Path()), "");
    sandbox.Write("[Beall]\n");
    EXPECT_EQ(os::WriteProblem(sandbox.Path()), "");
    EXPECT_EQ(os::WriteProblem(sandbox.Path() + "/plusszo.ini"), "Not a directory");
    EXPECT_EQ(os::WriteProblem(sandbox.Folder() + "missing/plusszo.ini"), "No such file or directory");
    EXPECT_EQ(os::WriteProblem(sandbox.Folder()), "Is a directory");
    EXPECT_NE(os::CreateDirProblem("/dev/null/plusszo/"), "");  // XDG_CONFIG_HOME=/dev/null
    EXPECT_EQ(QDir(QString::fromStdString(sandbox.Folder())).entryList(QDir::Files | QDir::Hidden),
              QStringList({"plusszo.ini"}));

    SmallTmpfs full("16k");
    SmallTmpfs readOnly("16k", true);
    if (!full.Mounted() || !readOnly.Mounted())
        GTEST_SKIP() << full.Refusal();
    full.Fill();
    EXPECT_EQ(os::WriteProblem(full.Folder() + "plusszo.ini"), "No space left on device");
    EXPECT_EQ(os::WriteProblem(readOnly.Folder() + "plusszo.ini"), "Read-only file system");
}
#endif
