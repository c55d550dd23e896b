// Writes one settings value over and over, as fast as it can, so that a test
// can kill it in the middle of a write: plusszo_settings_writer <file>.
// Prints "ready" before the first write and the number written after each one.
#include "IniFile.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string path = argv[1];
    const std::string first = os::IniReadString(path, "Beall", "Hatar").value_or("0");
    std::printf("ready\n");
    std::fflush(stdout);
    for (long value = std::stol(first) + 1;; ++value) {
        if (!os::IniWriteString(path, "Beall", "Hatar", std::to_string(value)))
            return 1;
        std::printf("%ld\n", value);
        std::fflush(stdout);
    }
}
