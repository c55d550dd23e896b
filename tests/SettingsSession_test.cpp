#include "settings/SettingsSession.h"

#include "tests/SettingsFileSandbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ostream>
#include <system_error>

// Readable failures in test messages.
static void PrintTo(const SettingsWriteError& error, std::ostream* out)
{
    *out << error.Message() << ": " << error.reason;
}

namespace {

struct StoredInteger {
    const char* text;
    std::int32_t expected;
};

QStringList entriesOf(const std::string& folder)
{
    return QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

// Decimal with a sign, "0x" and "$" hexadecimal, blanks around the value; all
// else, and all beyond the signed 32-bit range, gives the default.
TEST(SettingsSession, IntegersReadAsStoredOrDefault)
{
    SettingsFileSandbox sandbox;
    EXPECT_EQ(SettingsSession(sandbox.Path()).ReadInteger("frmPlusszo", "Bal", 100), 100);  // no file yet

    const StoredInteger cases[] = {
        {"0x20", 32},          {"$20", 32},         {"0XfF", 255},      {" 42 ", 42},        {"-7", -7},
        {"+7", 7},             {"2147483647", 2147483647},              {"-2147483648", INT32_MIN},
        {"abc", 100},          {"", 100},           {"12abc", 100},     {"- 7", 100},        {"0x", 100},
        {"$", 100},            {"-0x20", 100},      {"4294967296", 100}, {"2147483648", 100},
        {"-2147483649", 100},  {"0x80000000", 100}, {"$FFFFFFFF", 100},
    };
    for (const StoredInteger& stored : cases) {
        sandbox.Write(std::string("[frmPlusszo]\nBal=") + stored.text + "\n");
        EXPECT_EQ(SettingsSession(sandbox.Path()).ReadInteger("frmPlusszo", "Bal", 100), stored.expected)
            << '"' << stored.text << '"';
    }
}

// A boolean is an integer that is not 0; a word such as true is no integer.
TEST(SettingsSession, BooleansAreNonZeroIntegers)
{
    SettingsFileSandbox sandbox;
    sandbox.Write("[frmPlusszo]\nMaximal=2\nWord=true\nNull=0\n");
    SettingsSession session(sandbox.Path());
    EXPECT_TRUE(session.ReadBool("frmPlusszo", "Maximal", false));
    EXPECT_FALSE(session.ReadBool("frmPlusszo", "Word", false));
    EXPECT_TRUE(session.ReadBool("frmPlusszo", "Word", true));
    EXPECT_FALSE(session.ReadBool("frmPlusszo", "Null", true));
    EXPECT_TRUE(session.ReadBool("frmPlusszo", "Missing", true));

    session.WriteBool("frmPlusszo", "Maximal", false);
    session.WriteInteger("frmPlusszo", "Null", -1);
    ASSERT_EQ(session.Commit(), std::nullopt);
    EXPECT_EQ(sandbox.Read(), "[frmPlusszo]\nMaximal=0\nWord=true\nNull=-1\n");
}

// The file is read once, when the session opens, and written once, on Commit,
// with every value; a session that ends without Commit writes nothing.
TEST(SettingsSession, WritesAllValuesAtOnce)
{
    SettingsFileSandbox sandbox;
    sandbox.Write("[Beall]\nHatar=1\n");
    {
        SettingsSession session(sandbox.Path());
        session.WriteInteger("Beall", "Hatar", 2);
        session.WriteBool("frmPlusszo", "Maximal", true);
        EXPECT_EQ(session.ReadInteger("Beall", "Hatar", 0), 2);
        sandbox.Write("[Beall]\nHatar=9\n");  // changed meanwhile: the session has its copy
        EXPECT_EQ(session.ReadInteger("Beall", "Hatar", 0), 2);
    }
    EXPECT_EQ(sandbox.Read(), "[Beall]\nHatar=9\n");

    SettingsSession session(sandbox.Path());
    session.WriteInteger("Beall", "Hatar", 3);
    session.WriteInteger("frmPlusszo", "Bal", 4);
    EXPECT_EQ(sandbox.Read(), "[Beall]\nHatar=9\n");
    ASSERT_EQ(session.Commit(), std::nullopt);
    EXPECT_EQ(sandbox.Read(), "[Beall]\nHatar=3\n[frmPlusszo]\nBal=4\n");
}

// A settings file that cannot be written gives the message the error box
// shows and the system's reason, leaves nothing behind, and a later save
// succeeds once the way is free.
TEST(SettingsSession, FailedSaveGivesTheFullPathAndTheReason)
{
    SettingsFileSandbox sandbox;
    const QString path = QString::fromStdString(sandbox.Path());
    ASSERT_TRUE(QDir().mkdir(path));  // a folder where the file should be
    SettingsSession session(sandbox.Path());
    EXPECT_EQ(session.ReadInteger("Beall", "Hatar", 0), 0);
    session.WriteInteger("Beall", "Hatar", 3);
    const std::optional<SettingsWriteError> error = session.Commit();
    ASSERT_NE(error, std::nullopt);
    EXPECT_EQ(error->Message(), "Unable to write to " + sandbox.Path());
    EXPECT_EQ(error->reason, std::make_error_code(std::errc::is_a_directory).message());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(entriesOf(sandbox.Folder()), QStringList({"plusszo.ini"}));

    ASSERT_TRUE(QDir().rmdir(path));
    SettingsSession next(sandbox.Path());
    next.WriteInteger("Beall", "Hatar", 3);
    EXPECT_EQ(next.Commit(), std::nullopt);
    EXPECT_EQ(SettingsSession(sandbox.Path()).ReadInteger("Beall", "Hatar", 0), 3);
}

// The per-user settings folder does not exist before the first save.
TEST(SettingsSession, FirstSaveCreatesTheSettingsFolder)
{
    SettingsFileSandbox sandbox;
    const std::string path = sandbox.Folder() + "config/plusszo/plusszo.ini";
    SettingsSession session(path);
    session.WriteInteger("Beall", "Hatar", 0);
    ASSERT_EQ(session.Commit(), std::nullopt);
    EXPECT_EQ(SettingsFileSandbox::ReadFile(path), SettingsFileSandbox::NewFileText("[Beall]\nHatar=0\n"));
}
