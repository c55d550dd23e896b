#include "FileOutput.h"
#include "ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <vector>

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
