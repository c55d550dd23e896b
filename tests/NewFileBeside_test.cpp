#include "platform/os/NewFileBeside.h"

#include "tests/SettingsFileSandbox.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#ifndef _WIN32
// The one writer's rule decides what becomes of this user's own link at the
// name: the pages replace it as a name, the settings write through it to
// the file it points to, which keeps its mode.
TEST(NewFileBeside, TheLinkRuleDecidesWhetherAnOwnLinkIsFollowed)
{
    struct Case {
        os::LinkRule rule;
        bool linkStays;
        std::string targetAfter;
    };
    for (const Case& c : {Case{os::LinkRule::ReplaceName, false, "old\n"},
                          Case{os::LinkRule::FollowOwnLink, true, "new\n"}}) {
        SettingsFileSandbox sandbox;
        const std::string target = sandbox.Folder() + "target";
        SettingsFileSandbox::WriteFile(target, "old\n");
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        ASSERT_EQ(chmod(sandbox.Folder().c_str(), 0700), 0);
        ASSERT_EQ(symlink("target", sandbox.Path().c_str()), 0);

        os::NewFileBeside file(sandbox.Path(), c.rule);
        ASSERT_TRUE(file.IsOpen()) << file.Reason();
        ASSERT_EQ(file.Write("new\n", 4), 4);
        ASSERT_TRUE(file.Commit()) << file.Reason();

        struct stat status {};
        ASSERT_EQ(lstat(sandbox.Path().c_str(), &status), 0);
        EXPECT_EQ(S_ISLNK(status.st_mode), c.linkStays);
        EXPECT_EQ(SettingsFileSandbox::ReadFile(target), c.targetAfter);
        EXPECT_EQ(SettingsFileSandbox::ReadFile(sandbox.Path()), "new\n");
        ASSERT_EQ(stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0640u);
    }
}
#endif

// A write that is never committed leaves the old file and nothing beside it.
TEST(NewFileBeside, AnUncommittedWriteLeavesNoTrace)
{
    SettingsFileSandbox sandbox;
    sandbox.Write("old\n");
    for (const os::LinkRule rule : {os::LinkRule::ReplaceName, os::LinkRule::FollowOwnLink}) {
        {
            os::NewFileBeside file(sandbox.Path(), rule);
            ASSERT_TRUE(file.IsOpen());
            ASSERT_EQ(file.Write("new\n", 4), 4);
        }
        EXPECT_EQ(sandbox.Read(), "old\n");
        EXPECT_EQ(QDir(QString::fromStdString(sandbox.Folder())).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}
