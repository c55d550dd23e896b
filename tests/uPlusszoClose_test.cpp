#include "game/uPlusszo.h"

#include "platform/Application.h"
#include "tests/SettingsFileSandbox.h"
#include "tests/SmallTmpfs.h"

#include <gtest/gtest.h>

#include <QDir>

#include <memory>

namespace {

// A main window whose closes are watched: error boxes and questions are
// recorded, and each question is answered from a list.
class CloseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetErrorPresenter([this](const QString&, const QString& text) { shown << "error: " + text; });
        platform::SetQuestionPresenter([this](const QString&, const QString& text) {
            shown << "question: " + text;
            return !answers.empty() && answers.takeFirst();
        });
        window = std::make_unique<TfrmPlusszo>();
        window->FormCreate();
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        platform::SetErrorPresenter({});
        platform::SetQuestionPresenter({});
    }

    SettingsFileSandbox sandbox;
    QStringList shown;
    QList<bool> answers;
    std::unique_ptr<TfrmPlusszo> window;
};

const QString Question = QStringLiteral("\n\nA beállításokat most sem sikerült menteni. Kilépsz mentés nélkül?");

}  // namespace

// The first failed close reports the save's failure with the system's reason
// and keeps the window; each further failed close in a row asks whether to
// quit without saving: "Nem" keeps the window, "Igen" closes it.
TEST_F(CloseTest, SecondFailureInARowOffersToQuitWithoutSaving)
{
#ifdef _WIN32
    GTEST_SKIP() << "the reasons are in Windows' own words there";
#endif
    const QString path = QString::fromStdString(sandbox.Path());
    ASSERT_TRUE(QDir().mkdir(path));  // a folder where the file should be
    const QString failure = "Unable to write to " + path + ": Is a directory.";

    EXPECT_FALSE(window->close());
    answers = {false, true};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(shown, QStringList({"error: " + failure, "question: " + failure + Question,
                                  "question: " + failure + Question}));
}

// A save that works in between starts the count again: the next failure is
// reported before anything is asked.
TEST_F(CloseTest, ASuccessfulSaveEndsTheRunOfFailures)
{
    const QString path = QString::fromStdString(sandbox.Path());
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(QDir().rmdir(path));
    EXPECT_TRUE(window->close());
    window->show();
    ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path));
    EXPECT_FALSE(window->close());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("error: ") && shown[1].startsWith("error: ")) << shown.join('|').toStdString();
}

// The reason is the system's own for each place that cannot take the file: a
// configuration folder set to /dev/null, a home that is a file, a read-only
// home, a full disk. A folder that cannot be made is named.
TEST_F(CloseTest, TheReasonNamesWhatIsInTheWay)
{
#ifdef _WIN32
    GTEST_SKIP() << "the reasons are in Windows' own words there";
#endif
    sandbox.Write("");
    const std::string homeIsAFile = sandbox.Path() + "/.config/plusszo/plusszo.ini";
    SmallTmpfs full("16k");
    SmallTmpfs readOnlyHome("16k", true);
    struct Case {
        std::string path;
        std::string reason;
    };
    std::vector<Case> cases = {
        {"/dev/null/plusszo/plusszo.ini", "the folder /dev/null/plusszo cannot be created: Not a directory"},
        {homeIsAFile, "the folder " + sandbox.Path() + "/.config/plusszo cannot be created: Not a directory"},
    };
    if (full.Mounted() && readOnlyHome.Mounted()) {
        full.Fill();
        cases.push_back({full.Folder() + "plusszo.ini", "No space left on device"});
        cases.push_back({readOnlyHome.Folder() + ".config/plusszo/plusszo.ini",
                         "the folder " + readOnlyHome.Folder() + ".config/plusszo cannot be created: Read-only file system"});
    }
    for (const Case& c : cases) {
        SetProgramEnvironment(c.path, sandbox.Folder());
        shown.clear();
        EXPECT_FALSE(window->close());
        EXPECT_EQ(shown, QStringList({QString::fromStdString("error: Unable to write to " + c.path + ": " + c.reason +
                                                             ".")}))
            << shown.join('|').toStdString();
        answers = {true};
        EXPECT_TRUE(window->close());
        window->show();
    }
    if (!full.Mounted() || !readOnlyHome.Mounted())
        GTEST_SKIP() << "full disk and read-only home not tried: " << full.Refusal();
}

// A desktop that logs out or shuts down is never held up: the settings are
// saved when it asks, a failure shows nothing, and the close goes through.
TEST_F(CloseTest, EndingSessionIsNeverHeldUp)
{
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(sandbox.Path())));
    EXPECT_FALSE(window->close());
    shown.clear();
    window->SessionEnding();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
}

// When the desktop asks, the settings are saved there and then.
TEST_F(CloseTest, EndingSessionSavesTheSettings)
{
    window->SessionEnding();
    EXPECT_NE(sandbox.Read().find("[frmPlusszo]"), std::string::npos);
}
