#include "UserFolders.h"

#include "SettingsFileSandbox.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>
#include <optional>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value != nullptr)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (old_)
            qputenv(name_, old_->c_str());
        else
            qunsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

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
