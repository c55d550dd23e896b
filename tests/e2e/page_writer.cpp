// Writes a page over and over, the way the help and purchase commands write
// theirs, so that a test can kill it in the middle of a write:
// plusszo_page_writer <file> <page> [writes]. Prints "ready" before the first
// write and the count after each one; stops after the given number of writes,
// with exit code 1 when a write failed.
#include "common/FileOutput.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        return 2;
    std::ifstream source(argv[2], std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
    const long writes = argc == 4 ? std::stol(argv[3]) : -1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (long count = 1; writes < 0 || count <= writes; ++count) {
        if (!SaveTextToFile(argv[1], page))
            return 1;
        std::printf("%ld\n", count);
        std::fflush(stdout);
    }
}
