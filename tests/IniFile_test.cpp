#include "settings/IniFile.h"

#include "tests/SettingsFileSandbox.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

QStringList entriesOf(const std::string& folder)
{
    return QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

#ifndef _WIN32
// An account without rights to other people's files, for tests run as root.
constexpr uid_t nobody = 65534;
#endif

}  // namespace

// The file on the disk is read afresh by every call and created as needed, with
// the platform's own line ends.
TEST(IniFile, WritesAndReadsBackThroughTheDisk)
{
    SettingsFileSandbox sandbox;
    EXPECT_EQ(ini::IniReadString(sandbox.Path(), "Beall", "Hatar"), std::nullopt);
    ASSERT_TRUE(ini::IniWriteString(sandbox.Path(), "Beall", "Hatar", "3"));
    EXPECT_EQ(sandbox.Read(), SettingsFileSandbox::NewFileText("[Beall]\nHatar=3\n"));
    sandbox.Write("[beall]\r\nhatar = 7 \r\n");
    EXPECT_EQ(ini::IniReadString(sandbox.Path(), "Beall", "Hatar"), "7");
    ASSERT_TRUE(ini::IniWriteString(sandbox.Path(), "Beall", "Hatar", "-1"));
    EXPECT_EQ(sandbox.Read(), "[beall]\r\nhatar=-1\r\n");
}

#ifndef _WIN32
// The new file takes the old one's place: its permissions stay, a symbolic link
// stays a link to the updated file, and no temporary file is left over.
TEST(IniFile, ReplacingKeepsPermissionsAndLinks)
{
    SettingsFileSandbox sandbox;
    const std::string real = sandbox.Folder() + "real.ini";
    SettingsFileSandbox::WriteFile(real, "[A]\nk=1\n");
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    ASSERT_EQ(symlink("real.ini", sandbox.Path().c_str()), 0);

    ASSERT_TRUE(ini::IniWriteString(sandbox.Path(), "A", "k", "2"));

    struct stat status {};
    ASSERT_EQ(lstat(sandbox.Path().c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(stat(real.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(SettingsFileSandbox::ReadFile(real), "[A]\nk=2\n");
    EXPECT_EQ(entriesOf(sandbox.Folder()), QStringList({"plusszo.ini", "real.ini"}));
}

// A read-only file in a writable folder is refused and stays as it was, even
// though a rename could replace it. Root may write anything, so the write runs
// as an ordinary user in a child process then.
TEST(IniFile, ReadOnlyFileIsRefusedAndKeptWhole)
{
    SettingsFileSandbox sandbox;
    sandbox.Write("[Beall]\nHatar=3\n");
    ASSERT_EQ(chmod(sandbox.Path().c_str(), 0444), 0);
    ASSERT_EQ(chmod(sandbox.Folder().c_str(), 0777), 0);
    const std::string path = sandbox.Path();
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(nobody) != 0)
                std::_Exit(2);
            std::_Exit(ini::IniWriteString(path, "Beall", "Hatar", "5") ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(sandbox.Read(), "[Beall]\nHatar=3\n");
    EXPECT_EQ(entriesOf(sandbox.Folder()), QStringList({"plusszo.ini"}));
}

// In a folder that others can write, a link at the settings file's name may be
// someone else's trap: what it points to is neither read nor written, and the
// link is replaced by the new file.
TEST(IniFile, LinkInASharedFolderIsReplacedNotFollowed)
{
    SettingsFileSandbox sandbox;
    SettingsFileSandbox elsewhere;
    const std::string victim = elsewhere.Folder() + "victim";
    SettingsFileSandbox::WriteFile(victim, "keep me\n");
    ASSERT_EQ(chmod(sandbox.Folder().c_str(), 01777), 0);
    ASSERT_EQ(symlink(victim.c_str(), sandbox.Path().c_str()), 0);

    EXPECT_EQ(ini::IniReadString(sandbox.Path(), "Beall", "Hatar"), std::nullopt);
    SettingsFileSandbox::WriteFile(victim, "[Beall]\nHatar=7\n");
    EXPECT_EQ(ini::IniReadString(sandbox.Path(), "Beall", "Hatar"), std::nullopt);
    ASSERT_TRUE(ini::IniWriteString(sandbox.Path(), "Beall", "Hatar", "3"));

    EXPECT_EQ(SettingsFileSandbox::ReadFile(victim), "[Beall]\nHatar=7\n");
    struct stat status {};
    ASSERT_EQ(lstat(sandbox.Path().c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(sandbox.Read(), "[Beall]\nHatar=3\n");
}

// A write removes the temporary files that killed writes left behind, but not
// one that a running write still holds, nor anything else.
TEST(IniFile, LeftoversOfKilledWritesAreRemoved)
{
    SettingsFileSandbox sandbox;
    const std::string folder = sandbox.Folder();
    SettingsFileSandbox::WriteFile(folder + ".plusszo.ini.0123456789abcdef.tmp", "killed");
    SettingsFileSandbox::WriteFile(folder + ".plusszo.ini.fedcba9876543210.tmp", "running");
    SettingsFileSandbox::WriteFile(folder + ".plusszo.ini.mine.tmp", "not ours");
    const int running = open((folder + ".plusszo.ini.fedcba9876543210.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    ASSERT_EQ(flock(running, LOCK_EX), 0);

    ASSERT_TRUE(ini::IniWriteString(sandbox.Path(), "Beall", "Hatar", "3"));
    close(running);

    EXPECT_EQ(entriesOf(folder), QStringList({".plusszo.ini.fedcba9876543210.tmp", ".plusszo.ini.mine.tmp", "plusszo.ini"}));
}

// Another user of a shared folder cannot block the saves by taking the
// temporary names ahead: they are not made from the process number and a count.
TEST(IniFile, TemporaryNamesCannotBeTakenAhead)
{
    SettingsFileSandbox sandbox;
    const std::string folder = sandbox.Folder();
    for (int attempt = 0; attempt < 100; ++attempt)
        SettingsFileSandbox::WriteFile(
            folder + ".plusszo.ini." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp", "taken");
    EXPECT_TRUE(ini::IniWriteString(sandbox.Path(), "Beall", "Hatar", "3"));
    EXPECT_EQ(sandbox.Read(), "[Beall]\nHatar=3\n");
}
#else
// A file with Windows' read-only attribute is refused and stays as it was,
// though the folder would take a new file in its place.
TEST(IniFile, ReadOnlyFileIsRefusedAndKeptWhole)
{
    namespace fs = std::filesystem;
    SettingsFileSandbox sandbox;
    sandbox.Write("[Beall]\nHatar=3\n");
    fs::permissions(sandbox.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(ini::IniWriteString(sandbox.Path(), "Beall", "Hatar", "5"));
    fs::permissions(sandbox.Path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(sandbox.Read(), "[Beall]\nHatar=3\n");
    EXPECT_EQ(entriesOf(sandbox.Folder()), QStringList({"plusszo.ini"}));
}
#endif
