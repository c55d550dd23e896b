#include "common/IniValues.h"

#include "tests/SettingsFileSandbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <system_error>

namespace {

struct StoredInteger {
    const char* text;
    std::int32_t expected;
};

}  // namespace

// Decimal with a sign, "0x" and "$" hexadecimal, blanks around the value; all
// else, and all beyond the signed 32-bit range, gives the default.
TEST(IniValues, IntegersReadAsStoredOrDefault)
{
    SettingsFileSandbox sandbox;
    EXPECT_EQ(IniReadInteger("frmPlusszo", "Bal", 100), 100);  // no file yet

    const StoredInteger cases[] = {
        {"0x20", 32},          {"$20", 32},         {"0XfF", 255},      {" 42 ", 42},        {"-7", -7},
        {"+7", 7},             {"2147483647", 2147483647},              {"-2147483648", INT32_MIN},
        {"abc", 100},          {"", 100},           {"12abc", 100},     {"- 7", 100},        {"0x", 100},
        {"$", 100},            {"-0x20", 100},      {"4294967296", 100}, {"2147483648", 100},
        {"-2147483649", 100},  {"0x80000000", 100}, {"$FFFFFFFF", 100},
    };
    for (const StoredInteger& stored : cases) {
        sandbox.Write(std::string("[frmPlusszo]\nBal=") + stored.text + "\n");
        EXPECT_EQ(IniReadInteger("frmPlusszo", "Bal", 100), stored.expected) << '"' << stored.text << '"';
    }
}

// A boolean is an integer that is not 0; a word such as true is no integer.
TEST(IniValues, BooleansAreNonZeroIntegers)
{
    SettingsFileSandbox sandbox;
    sandbox.Write("[frmPlusszo]\nMaximal=2\nWord=true\nNull=0\n");
    EXPECT_TRUE(IniReadBool("frmPlusszo", "Maximal", false));
    EXPECT_FALSE(IniReadBool("frmPlusszo", "Word", false));
    EXPECT_TRUE(IniReadBool("frmPlusszo", "Word", true));
    EXPECT_FALSE(IniReadBool("frmPlusszo", "Null", true));
    EXPECT_TRUE(IniReadBool("frmPlusszo", "Missing", true));

    IniWriteBool("frmPlusszo", "Maximal", false);
    IniWriteInteger("frmPlusszo", "Null", -1);
    EXPECT_EQ(sandbox.Read(), "[frmPlusszo]\nMaximal=0\nWord=true\nNull=-1\n");
}

// A settings file that cannot be written throws the message the error box shows,
// leaves nothing behind, and a later write succeeds once the way is free.
TEST(IniValues, FailedWriteThrowsWithTheFullPath)
{
    SettingsFileSandbox sandbox;
    const QString path = QString::fromStdString(sandbox.Path());
    ASSERT_TRUE(QDir().mkdir(path));  // a folder where the file should be
    EXPECT_EQ(IniReadInteger("Beall", "Hatar", 0), 0);
    try {
        IniWriteInteger("Beall", "Hatar", 3);
        ADD_FAILURE() << "no error raised";
    } catch (const SettingsWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + sandbox.Path());
        EXPECT_EQ(error.Reason(), std::make_error_code(std::errc::is_a_directory).message());
    }
    EXPECT_EQ(QDir(QString::fromStdString(sandbox.Folder())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"plusszo.ini"}));

    ASSERT_TRUE(QDir().rmdir(path));
    IniWriteInteger("Beall", "Hatar", 3);
    EXPECT_EQ(IniReadInteger("Beall", "Hatar", 0), 3);
}

// The per-user settings folder does not exist before the first save.
TEST(IniValues, FirstWriteCreatesTheSettingsFolder)
{
    SettingsFileSandbox sandbox;
    const std::string path = sandbox.Folder() + "config/plusszo/plusszo.ini";
    SetProgramEnvironment(path, sandbox.Folder());
    IniWriteInteger("Beall", "Hatar", 0);
    EXPECT_EQ(SettingsFileSandbox::ReadFile(path), SettingsFileSandbox::NewFileText("[Beall]\nHatar=0\n"));
}

// Inside a session the file is read once and written once, on Commit, with
// every value; a session that ends without Commit, or whose Commit fails,
// writes nothing.
TEST(IniValues, SessionWritesAllValuesAtOnce)
{
    SettingsFileSandbox sandbox;
    sandbox.Write("[Beall]\nHatar=1\n");
    {
        IniSettingsSession session;
        IniWriteInteger("Beall", "Hatar", 2);
        IniWriteBool("frmPlusszo", "Maximal", true);
        EXPECT_EQ(IniReadInteger("Beall", "Hatar", 0), 2);
        sandbox.Write("[Beall]\nHatar=9\n");  // changed meanwhile: the session has its copy
        EXPECT_EQ(IniReadInteger("Beall", "Hatar", 0), 2);
    }
    EXPECT_EQ(sandbox.Read(), "[Beall]\nHatar=9\n");

    {
        IniSettingsSession session;
        IniWriteInteger("Beall", "Hatar", 3);
        IniWriteInteger("frmPlusszo", "Bal", 4);
        EXPECT_EQ(sandbox.Read(), "[Beall]\nHatar=9\n");
        session.Commit();
    }
    EXPECT_EQ(sandbox.Read(), "[Beall]\nHatar=3\n[frmPlusszo]\nBal=4\n");

    const QString path = QString::fromStdString(sandbox.Path());
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));  // a folder where the file should be
    IniSettingsSession failing;
    IniWriteInteger("Beall", "Hatar", 5);
    EXPECT_THROW(failing.Commit(), SettingsWriteError);
    EXPECT_TRUE(QFileInfo(path).isDir());
}
