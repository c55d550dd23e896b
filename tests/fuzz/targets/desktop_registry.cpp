// The desktop's web-browser choice read from any mimeapps.list and any desktop
// entry: it never fails, answers only the web-page command key, and the
// command comes out of the entry's Exec line, with a place for the address.
#include "platform/os/DesktopRegistry.h"
#include "tests/fuzz/targets/FuzzCheck.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A home of its own per fuzzing process: config/mimeapps.list names entries
// in data/applications/.
const std::filesystem::path& scratchHome()
{
    static const std::filesystem::path home = [] {
        std::filesystem::path folder = "/tmp/plusszo-fuzz-xdg-" + std::to_string(getpid());
        std::filesystem::create_directories(folder / "config");
        std::filesystem::create_directories(folder / "data" / "applications");
        return folder;
    }();
    return home;
}

void write(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input is the list, a NUL byte, then the entry "a.desktop".
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string list = input.substr(0, split);
    const std::string entry = split == std::string::npos ? std::string() : input.substr(split + 1);

    const std::filesystem::path& home = scratchHome();
    write(home / "config" / "mimeapps.list", list);
    write(home / "data" / "applications" / "a.desktop", entry);

    os::XdgFolders folders;
    folders.configHome = (home / "config").string();
    folders.dataHome = (home / "data").string();
    folders.desktops = {"test"};
    const os::DesktopRegistry registry(folders);

    const auto command = registry.ReadDefaultValue(os::kWebPageCommandKey);
    if (command) {
        FUZZ_CHECK(list.find("Default Applications") != std::string::npos
                   || list.find("Added Associations") != std::string::npos);
        FUZZ_CHECK(entry.find("Exec") != std::string::npos);
        // The program comes first, in quotes, and the address has its place.
        FUZZ_CHECK(command->front() == '"');
        FUZZ_CHECK(command->find("%1") != std::string::npos);
    }
    FUZZ_CHECK(!registry.ReadDefaultValue("SOFTWARE\\Classes\\other\\command"));
    return 0;
}
