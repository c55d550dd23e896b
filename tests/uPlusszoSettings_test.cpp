#include "game/uPlusszo.h"

#include "common/ProgramEnvironment.h"
#include "platform/Application.h"
#include "tests/MainWindowTestAccess.h"
#include "tests/ScopedEnvironment.h"
#include "tests/SettingsFileSandbox.h"
#include "tests/SmallTmpfs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<TfrmPlusszo> createdWindow()
{
    auto window = std::make_unique<TfrmPlusszo>();
    window->FormCreate();
    return window;
}

struct StoredLimit {
    const char* file;
    const char* entry;
    std::int32_t limit;
};

}  // namespace

// The stored index selects its entry and sets the limit; an index the list does
// not have, or none at all, starts with "10-ig".
TEST(uPlusszoSettings, StoredIndexSelectsTheLimit)
{
    const StoredLimit cases[] = {
        {"[Beall]\nHatar=10\n", "30000-ig", 30000}, {"[Beall]\nHatar=3\n", "100-ig", 100},
        {"[Beall]\nHatar=-1\n", "10-ig", 10},       {"[Beall]\nHatar=11\n", "10-ig", 10},
        {"", "10-ig", 10},
    };
    for (const StoredLimit& stored : cases) {
        SettingsFileSandbox sandbox;
        sandbox.Write(stored.file);
        const auto window = createdWindow();
        EXPECT_EQ(MainWindowTestAccess(*window).cobMax()->currentText().toStdString(), stored.entry) << stored.file;
        EXPECT_EQ(window->State().Limit(), stored.limit) << stored.file;
    }
}

// Closing without a settings file writes all of it; a limit typed by the user
// is stored as no entry (-1).
TEST(uPlusszoSettings, CloseStoresIndexAndPlacement)
{
    SettingsFileSandbox sandbox;
    const auto window = createdWindow();
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(100, 100));
    QLineEdit* limitField = MainWindowTestAccess(*window).cobMax()->lineEdit();
    limitField->selectAll();
    for (const char digit : {'7', '5'}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), Qt::NoModifier, QString(QChar(digit)));
        QApplication::sendEvent(limitField, &press);
    }
    ASSERT_EQ(window->State().Limit(), 75);

    ASSERT_EQ(window->FormClose(), std::nullopt);
    const QRect outer = window->frameGeometry();
    EXPECT_EQ(sandbox.Read(),
              SettingsFileSandbox::NewFileText(
                  QString("[Beall]\nHatar=-1\n[frmPlusszo]\nMaximal=0\nBal=100\nTeto=100\nSzel=%1\nMag=%2\n")
                      .arg(outer.width())
                      .arg(outer.height())
                      .toStdString()));
}

// A settings file that cannot be written is reported and keeps the window open;
// the next close, once the file can be written, goes ahead.
TEST(uPlusszoSettings, FailedSaveKeepsTheWindowOpen)
{
#ifdef _WIN32
    GTEST_SKIP() << "the reasons are in Windows' own words there";
#endif
    SettingsFileSandbox sandbox;
    const auto window = createdWindow();
    window->show();
    const QString path = QString::fromStdString(sandbox.Path());
    ASSERT_TRUE(QDir().mkdir(path));  // a folder where the file should be

    QStringList shown;
    platform::SetErrorPresenter([&](const QString&, const QString& text) { shown << text; });
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shown, QStringList({"Unable to write to " + path + ": Is a directory."}));

    EXPECT_TRUE(QDir().rmdir(path));
    EXPECT_TRUE(window->close());
    platform::SetErrorPresenter({});
    EXPECT_EQ(shown.size(), 1);
    EXPECT_FALSE(sandbox.Read().empty());
}

// A teacher's plusszo.ini beside a program on a read-only disk is read at
// start; the save goes to the user's own file and leaves the teacher's as it
// was; the next start reads the user's file.
TEST(uPlusszoSettings, ATeachersFileBesideAReadOnlyProgramIsReadAndTheUsersOwnThenWins)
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

    SetProgramEnvironment(ProgramEnvironmentFor(programFolder.Folder() + "plusszo"));
    EXPECT_EQ(IniReadFileName(), teachers);
    EXPECT_EQ(IniFileName(), users);
    {
        TfrmPlusszo window;
        window.FormCreate();
        EXPECT_EQ(MainWindowTestAccess(window).cobMax()->currentText(), QStringLiteral("100-ig"));
        EXPECT_EQ(window.pos(), QPoint(40, 60));
        ASSERT_EQ(window.FormClose(), std::nullopt);
    }
    EXPECT_EQ(SettingsFileSandbox::ReadFile(teachers), teachersBytes);
    EXPECT_NE(SettingsFileSandbox::ReadFile(users).find("Hatar=3"), std::string::npos);

    SetProgramEnvironment(ProgramEnvironmentFor(programFolder.Folder() + "plusszo"));
    EXPECT_EQ(IniReadFileName(), users);
    EXPECT_EQ(IniFileName(), users);
}
