// Where the program, started from a folder, reads and saves its settings.
#include "common/ProgramEnvironment.h"
#include "game/uPlusszo.h"
#include "tests/ScopedEnvironment.h"
#include "tests/SettingsFileSandbox.h"
#include "tests/SmallTmpfs.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// A teacher's plusszo.ini beside a program on a read-only disk is read at
// start; the save goes to the user's own file and leaves the teacher's as it
// was; the next start reads the user's file.
TEST(SettingsPlace, ATeachersFileBesideAReadOnlyProgramIsReadAndTheUsersOwnThenWins)
{
    SettingsFileSandbox restoreAfterwards;
    SmallTmpfs programFolder("64k");
    if (!programFolder.Mounted())
        GTEST_SKIP() << programFolder.Refusal();
    const std::string teachers = programFolder.Folder() + "plusszo.ini";
    const std::string teachersBytes = "[Beall]\nHatar=3\n[frmPlusszo]\nBal=40\nTeto=60\n";
    SettingsFileSandbox::WriteFile(teachers, teachersBytes);
    ASSERT_TRUE(programFolder.MakeReadOnly());
    QTemporaryDir config;
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData());
    const std::string users = config.path().toStdString() + "/plusszo/plusszo.ini";

    InitProgramEnvironment(programFolder.Folder() + "plusszo", 1);
    EXPECT_EQ(IniReadFileName(), teachers);
    EXPECT_EQ(IniFileName(), users);
    {
        TfrmPlusszo window;
        window.FormCreate();
        EXPECT_EQ(window.cobMax->currentText(), QStringLiteral("100-ig"));
        EXPECT_EQ(window.pos(), QPoint(40, 60));
        window.FormClose();
    }
    EXPECT_EQ(SettingsFileSandbox::ReadFile(teachers), teachersBytes);
    EXPECT_NE(SettingsFileSandbox::ReadFile(users).find("Hatar=3"), std::string::npos);

    InitProgramEnvironment(programFolder.Folder() + "plusszo", 1);
    EXPECT_EQ(IniReadFileName(), users);
    EXPECT_EQ(IniFileName(), users);
}
