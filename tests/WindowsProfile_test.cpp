// The settings file's INI code against Windows' own profile functions
// (GetPrivateProfileStringA, WritePrivateProfileStringA) on the same files.
#include "IniFile.h"
#include "ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// What Windows reads for key in section of the file at path; nothing when the
// key is missing.
std::optional<std::string> ProfileRead(const std::string& path, const std::string& section, const std::string& key)
{
    static const char missing[] = "\x01missing";
    char buffer[256] = {};
    GetPrivateProfileStringA(section.c_str(), key.c_str(), missing, buffer, sizeof buffer, path.c_str());
    const std::string value = buffer;
    return value == missing ? std::nullopt : std::optional<std::string>(value);
}

struct Lookup {
    std::string section;
    std::string key;
};

// Every file is written under a name of its own: Windows keeps recently read
// files in a cache.
class ProfileFiles {
public:
    std::string Write(const std::string& bytes) { return folder_.Write("file" + std::to_string(count_++) + ".ini", bytes); }

private:
    ServiceTestFolder folder_;
    int count_ = 0;
};

}  // namespace

// Letter case, blanks, comments, line ends, missing and repeated sections, and
// keys outside any section read the same as Windows reads them.
TEST(WindowsProfile, ReadsWhatWindowsReads)
{
    struct Case {
        std::string file;
        std::vector<Lookup> lookups;
    };
    const Case cases[] = {
        {"[Beall]\r\nHatar=3\r\n", {{"Beall", "Hatar"}, {"beall", "HATAR"}, {"Beall", "Bal"}, {"Nincs", "Hatar"}}},
        {"[BEALL]\nhatar=5\n[frmPlusszo]\nBal=7", {{"Beall", "Hatar"}, {"frmplusszo", "bal"}}},
        {"[Beall]\r\n  Hatar   =   7  \r\n\tBal\t=\t8\t\r\n Teto = \r\n", {{"Beall", "Hatar"}, {"Beall", "Bal"}, {"Beall", "Teto"}}},
        {"  [ Beall ]  \r\nHatar=2\r\n", {{"Beall", "Hatar"}}},
        {"; comment\r\n[Beall]\r\n;Hatar=9\r\nHatar=4 ; not a comment\r\n", {{"Beall", "Hatar"}, {"Beall", ";Hatar"}}},
        {"Hatar=1\r\n[Beall]\r\nHatar=2\r\n", {{"Beall", "Hatar"}}},
        {"[Beall]\r\nHatar=1\r\nHatar=2\r\n[beall]\r\nBal=3\r\n", {{"Beall", "Hatar"}, {"Beall", "Bal"}}},
        {"[Beall]\r\n\r\n\r\nHatar=6\r\nno equals sign\r\n=5\r\n", {{"Beall", "Hatar"}, {"Beall", "no equals sign"}}},
        {"[Beall]\r\nHatar=a=b\r\n", {{"Beall", "Hatar"}}},
        {"[Beall]\r\nHatar=\"12\"\r\nBal='7'\r\nTeto=\"8'\r\nSzel=\"\r\nMag=\"\"\r\nMax=\"a\"b\"\r\n",
         {{"Beall", "Hatar"}, {"Beall", "Bal"}, {"Beall", "Teto"}, {"Beall", "Szel"}, {"Beall", "Mag"}, {"Beall", "Max"}}},
        {"", {{"Beall", "Hatar"}}},
    };
    ProfileFiles files;
    for (const Case& c : cases) {
        const std::string path = files.Write(c.file);
        for (const Lookup& lookup : c.lookups) {
            SCOPED_TRACE("[" + lookup.section + "] " + lookup.key + " in:\n" + c.file);
            EXPECT_EQ(os::IniReadString(path, lookup.section, lookup.key), ProfileRead(path, lookup.section, lookup.key));
        }
    }
}

// Setting a value changes the file as Windows changes it, except where the
// settings file keeps the file's own lines (see each case).
TEST(WindowsProfile, WritesWhatWindowsWrites)
{
    struct Case {
        std::string file;
        Lookup where;
        std::optional<std::string> ownResult;  // where we differ from Windows on purpose
    };
    const Case cases[] = {
        {"", {"Beall", "Hatar"}, {}},
        {"[Beall]\r\nHatar=3\r\n", {"Beall", "Hatar"}, {}},
        {"[beall]\r\nHATAR=3\r\n", {"Beall", "Hatar"}, {}},
        {"[Beall]\r\nHatar=3\r\n", {"frmPlusszo", "Bal"}, {}},
        {"[Beall]\r\nHatar=3\r\n[frmPlusszo]\r\nBal=1\r\n", {"Beall", "Teto"}, {}},
        {"[Beall]\r\nHatar=3", {"Beall", "Bal"}, {}},
        {"Bal=1\r\n[Beall]\r\nHatar=3\r\n", {"Beall", "Hatar"}, {}},
        {"[Beall]\r\n  Hatar = 3 \r\n", {"Beall", "Hatar"}, {}},
        {"; note\r\n[Beall]\r\n;Hatar=9\r\nHatar=3\r\n", {"Beall", "Hatar"}, {}},
        // Windows adds a key after its section's last line of any kind; we add it
        // after the last key line, so that a comment which ends a section (often
        // one about the next section) stays where it was.
        {"[Beall]\r\nBal=1\r\n; the window\r\n[frmPlusszo]\r\nBal=2\r\n", {"Beall", "Hatar"},
         {"[Beall]\r\nBal=1\r\nHatar=42\r\n; the window\r\n[frmPlusszo]\r\nBal=2\r\n"}},
        // Windows drops blank lines; we keep every line that we do not change.
        {"[Beall]\r\nHatar=3\r\n\r\n[frmPlusszo]\r\nBal=1\r\n", {"frmPlusszo", "Bal"},
         {"[Beall]\r\nHatar=3\r\n\r\n[frmPlusszo]\r\nBal=42\r\n"}},
        // Windows writes its own line ends; we keep the file's.
        {"[Beall]\nHatar=3\n", {"Beall", "Bal"}, {"[Beall]\nHatar=3\nBal=42\n"}},
    };
    ProfileFiles files;
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.where.section + "] " + c.where.key + " in:\n" + c.file);
        const std::string windows = files.Write(c.file);
        const std::string ours = files.Write(c.file);
        ASSERT_TRUE(WritePrivateProfileStringA(c.where.section.c_str(), c.where.key.c_str(), "42", windows.c_str()));
        ASSERT_TRUE(os::IniWriteString(ours, c.where.section, c.where.key, "42"));
        // Windows writes its cache back only when asked to.
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, windows.c_str());

        EXPECT_EQ(ReadWholeFile(ours), c.ownResult.value_or(ReadWholeFile(windows)));
        if (c.ownResult) {
            EXPECT_NE(ReadWholeFile(windows), *c.ownResult) << "no longer differs from Windows";
        }
        EXPECT_EQ(ProfileRead(ours, c.where.section, c.where.key), "42");
    }
}

// A read-only file is refused and stays as it was; no temporary file is left.
TEST(WindowsProfile, ReadOnlyFileIsRefusedAndKeptWhole)
{
    ServiceTestFolder folder;
    const std::string path = folder.Write("plusszo.ini", "[Beall]\r\nHatar=3\r\n");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));

    EXPECT_FALSE(os::IniWriteString(path, "Beall", "Hatar", "5"));
    EXPECT_EQ(ReadWholeFile(path), "[Beall]\r\nHatar=3\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / ""), {}), 1);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Paths are text in the system's code page, as the executable's path is given:
// a folder named with an accented letter holds the settings file like any other.
TEST(WindowsProfile, FolderWithAnAccentedName)
{
    ServiceTestFolder folder;
    const std::string accented = folder / "B\xe1lint";  // "Bálint" in code pages 1250 and 1252
    ASSERT_TRUE(CreateDirectoryA(accented.c_str(), nullptr));
    const std::string path = accented + "\\plusszo.ini";

    ASSERT_TRUE(os::IniWriteString(path, "Beall", "Hatar", "3"));
    ASSERT_TRUE(os::IniWriteString(path, "Beall", "Bal", "4"));
    EXPECT_EQ(ProfileRead(path, "Beall", "Hatar"), "3");
    EXPECT_EQ(os::IniReadString(path, "Beall", "Bal"), "4");
}
