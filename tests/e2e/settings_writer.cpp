// Saves the settings over and over, as fast as it can, so that a test can kill
// it in the middle of a save: plusszo_settings_writer <file> [saves].
// Each save writes one number into every key of the main window's save, the
// way closing the window does. Prints "ready" before the first save and the
// number saved after each one; stops after the given number of saves.
#include "settings/SettingsSession.h"

#include <cstdint>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
        return 2;
    const std::string path = argv[1];
    const long saves = argc == 3 ? std::stol(argv[2]) : -1;
    const long first = SettingsSession(path).ReadInteger("Beall", "Hatar", 0);
    std::printf("ready\n");
    std::fflush(stdout);
    for (long value = first + 1; saves < 0 || value <= first + saves; ++value) {
        SettingsSession save(path);
        const auto number = static_cast<std::int32_t>(value);
        save.WriteInteger("Beall", "Hatar", number);
        save.WriteBool("frmPlusszo", "Maximal", value % 2 != 0);
        for (const char* key : {"Bal", "Teto", "Szel", "Mag"})
            save.WriteInteger("frmPlusszo", key, number);
        if (const auto error = save.Commit()) {
            std::fprintf(stderr, "%s: %s\n", error->Message().c_str(), error->reason.c_str());
            return 1;
        }
        std::printf("%ld\n", value);
        std::fflush(stdout);
    }
}
