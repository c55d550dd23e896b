// The settings file's INI code against Windows' own profile functions
// (GetPrivateProfileStringA, WritePrivateProfileStringA) on the same files.
#include "settings/IniFile.h"
#include "tests/ServiceTestFolder.h"
#include "tests/Utf16Text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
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

// Each lookup in file reads the same from us as from Windows.
void ExpectReadsLikeWindows(ProfileFiles& files, const std::string& file, const std::vector<Lookup>& lookups)
{
    const std::string path = files.Write(file);
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE("[" + lookup.section + "] " + lookup.key + " in:\n" + file);
        EXPECT_EQ(ini::IniReadString(path, lookup.section, lookup.key), ProfileRead(path, lookup.section, lookup.key));
    }
}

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
    for (const Case& c : cases)
        ExpectReadsLikeWindows(files, c.file, c.lookups);
}

namespace {

using namespace std::string_literals;

// Files made by hand and by other programs: line ends of every kind and none,
// blanks of every kind, NUL bytes, a byte-order mark, broken section headers,
// quotes and keys without "=".
const struct AwkwardFile {
    std::string file;
    std::vector<Lookup> lookups;
} awkwardFiles[] = {
    {"[Beall]\rHatar=3\rBal=4\r", {{"Beall", "Hatar"}, {"Beall", "Bal"}}},
    {"[Beall]\nHatar=3\r", {{"Beall", "Hatar"}}},
    {"[Beall]\r\nHatar=3\r", {{"Beall", "Hatar"}, {"Beall", "Bal"}}},
    {"[Beall]\rHatar=3\nBal=4\r\nTeto=5\rSzel=6\r", {{"Beall", "Hatar"}, {"Beall", "Bal"}, {"Beall", "Teto"}, {"Beall", "Szel"}}},
    {"[Beall]\n\rHatar=3\n\r\r\nBal=\r4\r\r\n", {{"Beall", "Hatar"}, {"Beall", "Bal"}}},
    {"\v[Beall]\f\r\n\v\f Hatar \v\f= \v\f3 \v\f\x1a\r\nBal=4\xa0\x1c\r\n\x1cTeto=5\r\n",
     {{"Beall", "Hatar"}, {"Beall", "Bal"}, {"Beall", "Teto"}}},
    {"[Beall]\nHa\0tar=3\nBal=4\0x\nTeto=\0\nSzel\0=6\n\0Mag=7\nA=3 \0\nB=\"1\"\0\nC=\"1\0\"\nD= \0 3\n"s,
     {{"Beall", "Ha"}, {"Beall", "Hatar"}, {"Beall", "Bal"}, {"Beall", "Teto"}, {"Beall", "Szel"}, {"Beall", "Mag"},
      {"Beall", "A"}, {"Beall", "B"}, {"Beall", "C"}, {"Beall", "D"}}},
    {"[Be\0all]\nHatar=3\n[Beall]\nHatar=4\n[x]\0\nBal=5\n"s, {{"Be", "Hatar"}, {"Beall", "Hatar"}, {"x", "Bal"}}},
    {"\xEF\xBB\xBF[Beall]\r\nHatar=3\r\n", {{"Beall", "Hatar"}}},
    {"\xEF\xBB\xBFHatar=1\r\n[Beall]\r\nHatar=3\r\n", {{"Beall", "Hatar"}}},
    {"[Beall]\r\nHatar=3\r\n\xEF\xBB\xBF[frm]\r\nBal=1\r\n", {{"frm", "Bal"}, {"Beall", "Bal"}}},
    {"[Beall]\r\n[\r\nHatar=3\r\n[frm\r\nBal=4\r\n[x=5\r\n",
     {{"Beall", "Hatar"}, {"Beall", "Bal"}, {"frm", "Bal"}, {"Beall", "["}, {"Beall", "[frm"}, {"Beall", "[x"}}},
    {"[Beall]x\r\nHatar=3\r\n[frm]]\r\nBal=1\r\n[ a ] b ]\r\nc=2\r\n",
     {{"Beall", "Hatar"}, {"frm]", "Bal"}, {"frm", "Bal"}, {"a ] b", "c"}, {"a", "c"}}},
    {"[Beall]\r\nHatar\r\nHatar=3\r\nBal=\"100\"\r\nTeto= \" 7 \" \r\n", {{"Beall", "Hatar"}, {"Beall", "Bal"}, {"Beall", "Teto"}}},
    // UTF-16: with either byte-order mark, with LF and CR line ends, NUL, an
    // unpaired surrogate and an odd last byte; without a mark it is 8-bit text.
    {Utf16("[Beall]\r\nHatar=1\r\n[frmPlusszo]\r\nBal=150\r\nTeto=120\r\n"),
     {{"Beall", "Hatar"}, {"frmPlusszo", "Bal"}, {"FRMPLUSSZO", "teto"}, {"Beall", "Bal"}}},
    {Utf16("[Beall]\r\nHatar=1\r\n[frmPlusszo]\r\nBal=150\r\n", true), {{"Beall", "Hatar"}, {"frmPlusszo", "Bal"}}},
    {Utf16("[Beall]\nHatar=1\rBal=2"), {{"Beall", "Hatar"}, {"Beall", "Bal"}}},
    {Utf16("[Beall]\r\nHa") + "\0\0"s + Units("tar=1\r\nHatar=2\r\n") + "\x00\xD8"s + Units("=3\r\nBal=4\r\n"),
     {{"Beall", "Ha"}, {"Beall", "Hatar"}, {"Beall", "Bal"}}},
    {Utf16("[Beall]\r\nHatar=1\r\nBal=2\r\n") + "x", {{"Beall", "Hatar"}, {"Beall", "Bal"}}},
    {Units("[Beall]\r\nHatar=1\r\n"), {{"Beall", "Hatar"}}},
};

}  // namespace

// Awkward files read the same as Windows reads them.
TEST(WindowsProfile, ReadsAwkwardFilesAsWindowsDoes)
{
    ProfileFiles files;
    for (const AwkwardFile& c : awkwardFiles)
        ExpectReadsLikeWindows(files, c.file, c.lookups);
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
        // A UTF-16 file stays UTF-16, with either byte-order mark.
        {Utf16("[Beall]\r\nHatar=1\r\n[frmPlusszo]\r\nBal=150\r\n"), {"Beall", "Hatar"}, {}},
        {Utf16("[Beall]\r\nHatar=1\r\n[frmPlusszo]\r\nBal=150\r\n"), {"frmPlusszo", "Teto"}, {}},
        {Utf16("[Beall]\r\nHatar=1\r\n[frmPlusszo]\r\nBal=150\r\n"), {"Uj", "Kulcs"}, {}},
        {Utf16("[Beall]\r\nHatar=1\r\n", true), {"Beall", "Bal"}, {}},
        {Utf16(""), {"Beall", "Hatar"}, {}},
    };
    ProfileFiles files;
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.where.section + "] " + c.where.key + " in:\n" + c.file);
        const std::string windows = files.Write(c.file);
        const std::string ours = files.Write(c.file);
        ASSERT_TRUE(WritePrivateProfileStringA(c.where.section.c_str(), c.where.key.c_str(), "42", windows.c_str()));
        ASSERT_TRUE(ini::IniWriteString(ours, c.where.section, c.where.key, "42"));
        // Windows writes its cache back only when asked to.
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, windows.c_str());

        EXPECT_EQ(ReadWholeFile(ours), c.ownResult.value_or(ReadWholeFile(windows)));
        if (c.ownResult) {
            EXPECT_NE(ReadWholeFile(windows), *c.ownResult) << "no longer differs from Windows";
        }
        EXPECT_EQ(ProfileRead(ours, c.where.section, c.where.key), "42");
    }
}

// Setting a value in an awkward file changes what Windows reads for that key
// only; every other key reads as before.
TEST(WindowsProfile, WritingAwkwardFilesKeepsWhatWindowsReadsElsewhere)
{
    ProfileFiles files;
    for (const AwkwardFile& c : awkwardFiles) {
        for (const Lookup& where : {Lookup{"Beall", "Hatar"}, Lookup{"Beall", "Uj"}, Lookup{"frmPlusszo", "Bal"}}) {
            SCOPED_TRACE("[" + where.section + "] " + where.key + " set in:\n" + c.file);
            const std::string before = files.Write(c.file);
            const std::string after = files.Write(c.file);
            ASSERT_TRUE(ini::IniWriteString(after, where.section, where.key, "42"));
            EXPECT_EQ(ProfileRead(after, where.section, where.key), "42");
            for (const Lookup& other : c.lookups) {
                if (_stricmp(other.section.c_str(), where.section.c_str()) != 0 || _stricmp(other.key.c_str(), where.key.c_str()) != 0) {
                    EXPECT_EQ(ProfileRead(after, other.section, other.key), ProfileRead(before, other.section, other.key))
                        << "[" << other.section << "] " << other.key;
                }
            }
        }
    }
}

// A read-only file is refused and stays as it was; no temporary file is left.
TEST(WindowsProfile, ReadOnlyFileIsRefusedAndKeptWhole)
{
    ServiceTestFolder folder;
    const std::string path = folder.Write("plusszo.ini", "[Beall]\r\nHatar=3\r\n");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));

    EXPECT_FALSE(ini::IniWriteString(path, "Beall", "Hatar", "5"));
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

    ASSERT_TRUE(ini::IniWriteString(path, "Beall", "Hatar", "3"));
    ASSERT_TRUE(ini::IniWriteString(path, "Beall", "Bal", "4"));
    EXPECT_EQ(ProfileRead(path, "Beall", "Hatar"), "3");
    EXPECT_EQ(ini::IniReadString(path, "Beall", "Bal"), "4");
}
