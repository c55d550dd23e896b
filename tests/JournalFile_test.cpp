#include "platform/Journal.h"

#include "tests/ServiceTestFolder.h"
#ifndef _WIN32
#include "tests/ScopedEnvironment.h"
#include "tests/SmallTmpfs.h"
#endif

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string start = "\xEF\xBB\xBFIdőpont,Művelet\n";

// What the journal at path holds, as ReadAll hands it over (at once on the desktop).
std::string readAll(platform::Journal& journal)
{
    std::string text = "not called";
    journal.ReadAll([&text](std::string all) { text = std::move(all); });
    return text;
}

}  // namespace

// A new journal begins with its start once, in a folder made for it; every
// later line goes after the last, and reading hands back the whole file.
TEST(JournalFile, NewFileGetsItsStartOnceAndLinesInOrder)
{
    ServiceTestFolder folder;
    const std::string path = folder / "new/user folder/Plusszo-naplo.csv";
    const auto journal = platform::MakeJournal(path);
    EXPECT_EQ(readAll(*journal), "");
    journal->Append(start, "a,1\n");
    journal->Append(start, "b,2\n");
    EXPECT_EQ(ReadWholeFile(path), start + "a,1\nb,2\n");
    EXPECT_EQ(readAll(*journal), start + "a,1\nb,2\n");
    EXPECT_EQ(journal->Place(), QString::fromStdString(path));
    EXPECT_EQ(journal->Problem(), "");
}

// What stands in the file decides what goes before the new line: the start
// into an empty file, nothing after a whole line, a line end after a line cut
// short, so the new line never joins it. What was there is never rewritten.
TEST(JournalFile, LineCutShortIsEndedBeforeTheNextOne)
{
    const struct {
        const char* what;
        std::string before;
        std::string after;
    } cases[] = {
        {"empty file", "", start + "c,3\n"},
        {"whole lines", start + "a,1\n", start + "a,1\nc,3\n"},
        {"last line cut short", start + "a,1\nb,", start + "a,1\nb,\nc,3\n"},
        {"start cut short", "\xEF\xBB\xBFId", "\xEF\xBB\xBFId\nc,3\n"},
    };
    for (const auto& c : cases) {
        ServiceTestFolder folder;
        const std::string path = folder.Write("Plusszo-naplo.csv", c.before);
        platform::MakeJournal(path)->Append(start, "c,3\n");
        EXPECT_EQ(ReadWholeFile(path), c.after) << c.what;
    }
}

// Clearing leaves nothing of the journal; the next line starts a new file.
TEST(JournalFile, ClearedJournalStartsAfresh)
{
    ServiceTestFolder folder;
    const std::string path = folder.Write("Plusszo-naplo.csv", start + "a,1\nb,2\n");
    const auto journal = platform::MakeJournal(path);
    journal->Clear();
    EXPECT_EQ(readAll(*journal), "");
    journal->Append(start, "c,3\n");
    EXPECT_EQ(ReadWholeFile(path), start + "c,3\n");
    EXPECT_EQ(journal->Problem(), "");
    // A journal that was never written is clear already.
    const auto none = platform::MakeJournal(folder / "none.csv");
    none->Clear();
    EXPECT_EQ(none->Problem(), "");
}

// A journal that cannot be kept leaves the game playing: the append returns,
// and the reason is kept in plain words with the place it tried; once the
// file can be written again the lines go on and the reason is gone.
TEST(JournalFile, FolderThatCannotBeMadeIsToldWithItsPath)
{
    ServiceTestFolder folder;
    const std::string blocker = folder.Write("taken", "a file where the folder should be");
    const std::string path = folder / "taken/plusszo/Plusszo-naplo.csv";
    const auto journal = platform::MakeJournal(path);
    journal->Append(start, "a,1\n");
    EXPECT_TRUE(journal->Problem().startsWith("A napló nem menthető ide: " + QString::fromStdString(path) + " ("))
        << journal->Problem().toStdString();
    EXPECT_EQ(readAll(*journal), "");
    std::filesystem::remove(blocker);
    journal->Append(start, "b,2\n");
    EXPECT_EQ(ReadWholeFile(path), start + "b,2\n");
    EXPECT_EQ(journal->Problem(), "");
}

#ifndef _WIN32
// A read-only disk and a full one: the lines written before stay as they were.
TEST(JournalFile, ReadOnlyOrFullDiskKeepsTheEarlierLines)
{
    SmallTmpfs readOnly("64k");
    SmallTmpfs full("64k");
    if (!readOnly.Mounted() || !full.Mounted())
        GTEST_SKIP() << readOnly.Refusal();
    const std::string before = start + "a,1\n";
    for (const SmallTmpfs* disk : {&readOnly, &full}) {
        const std::string path = disk->Folder() + "Plusszo-naplo.csv";
        const auto journal = platform::MakeJournal(path);
        journal->Append(start, "a,1\n");
        ASSERT_EQ(journal->Problem(), "");
        if (disk == &readOnly)
            ASSERT_TRUE(disk->MakeReadOnly());
        else
            disk->Fill();
        // Longer than what a full disk's last page may still hold.
        journal->Append(start, std::string(8192, 'x') + "\n");
        const std::string reason = disk == &readOnly ? "Read-only file system" : "No space left on device";
        EXPECT_EQ(journal->Problem(),
                  "A napló nem menthető ide: " + QString::fromStdString(path) + " (" + QString::fromStdString(reason) + ")");
        EXPECT_EQ(ReadWholeFile(path).substr(0, before.size()), before);
    }
}

// Handed over, the file goes to the desktop's program for it: the xdg-open
// found on the path, with the file's path as its one argument. A journal with
// no line yet has nothing to open.
TEST(JournalFile, HandOverOpensTheFileWithXdgOpen)
{
    ServiceTestFolder folder;
    const std::string log = folder / "xdg-open.log";
    const std::string opener =
        folder.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + log + ".part'\n/bin/mv '" + log +
                                         ".part' '" + log + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const ScopedEnvironment path("PATH", (folder / "bin").c_str());
    const std::string journalPath = folder / "a folder/Plusszo-naplo.csv";
    const auto journal = platform::MakeJournal(journalPath);
    EXPECT_FALSE(journal->HandOver());
    journal->Append(start, "a,1\n");
    EXPECT_TRUE(journal->HandOver());
    EXPECT_EQ(WaitForFile(log), "1|" + journalPath + "|");
}
#endif
