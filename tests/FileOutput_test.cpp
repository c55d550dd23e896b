#include "common/FileOutput.h"
#include "tests/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

std::string AllByteValues(std::size_t size)
{
    std::string content(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        content[i] = static_cast<char>(i * 7 % 256);
    return content;
}

}  // namespace

// The file holds exactly the content: every byte value, no conversion, and an
// older, longer file is cut to the new length.
TEST(FileOutput, WritesContentByteForByte)
{
    ServiceTestFolder folder;
    const std::string path = folder.Write("page.htm", std::string(700000, 'x'));
    const std::string content = AllByteValues(600000);

    EXPECT_TRUE(SaveTextToFile(path, content));
    EXPECT_EQ(ReadWholeFile(path), content);

    EXPECT_TRUE(SaveTextToFile(path, ""));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// Content goes out in chunks of at most 262,144 bytes, in order.
TEST(FileOutput, WritesInChunksOfAtMost262144Bytes)
{
    const std::string content = AllByteValues(600000);
    std::vector<std::size_t> chunks;
    std::string received;
    EXPECT_TRUE(WriteInChunks(content, [&](const char* data, std::size_t size) {
        chunks.push_back(size);
        received.append(data, size);
        return static_cast<long long>(size);
    }));
    EXPECT_EQ(chunks, (std::vector<std::size_t>{262144, 262144, 75712}));
    EXPECT_EQ(received, content);
}

// A write that stores less than its chunk, or fails, ends the loop and is not
// reported as success.
TEST(FileOutput, ShortOrFailedWriteIsFailure)
{
    const std::string content(300000, 'a');
    int calls = 0;
    EXPECT_FALSE(WriteInChunks(content, [&](const char*, std::size_t) { return ++calls, 1000LL; }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(WriteInChunks(content, [](const char*, std::size_t) { return -1LL; }));
}

// A file that cannot be created gives false and leaves nothing behind.
TEST(FileOutput, UnwritableFolderGivesFalseAndNoFile)
{
    ServiceTestFolder folder;
    const std::string notAFolder = folder.Write("plain.txt", "text");
    for (const std::string& path : {folder / "missing/page.htm", notAFolder + "/page.htm"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(SaveTextToFile(path, "<html></html>"));
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

#ifndef _WIN32
// A page write removes the temporary files that killed writes of that page
// left behind, of the older ".new" kind too, but not one that a running write
// still holds, nor anything else.
TEST(FileOutput, LeftoversOfKilledWritesAreRemoved)
{
    ServiceTestFolder folder;
    folder.Write(".sugo1.htm.0123456789abcdef.new", "killed");
    folder.Write(".sugo1.htm.00112233445566aa.tmp", "killed");
    folder.Write(".sugo1.htm.fedcba9876543210.tmp", "running");
    folder.Write(".sugo1.htm.mine.new", "not ours");
    folder.Write(".vasarlas1.htm.0123456789abcdef.tmp", "another page's");
    const int running = open((folder / ".sugo1.htm.fedcba9876543210.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    ASSERT_EQ(flock(running, LOCK_EX), 0);
    // The browser's file system keeps no locks: its one program has no other
    // writer whose file could be held.
    const int probe = open((folder / ".sugo1.htm.fedcba9876543210.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    const bool locksHold = flock(probe, LOCK_EX | LOCK_NB) != 0;
    close(probe);
    if (!locksHold) {
        close(running);
        GTEST_SKIP() << "a lock taken through one open file is not seen through another here";
    }

    EXPECT_TRUE(SaveTextToFile(folder / "sugo1.htm", "<html></html>"));
    close(running);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder / ""))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".sugo1.htm.fedcba9876543210.tmp", ".sugo1.htm.mine.new",
                                               ".vasarlas1.htm.0123456789abcdef.tmp", "sugo1.htm"}));
}
#endif
