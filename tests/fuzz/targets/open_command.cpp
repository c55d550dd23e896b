// The web-page command taken out of any registry value and any kind: the
// result tells success exactly when there is a command, and the command is a
// trimmed piece of the value without its quotes or placeholders.
#include "common/Launch.h"
#include "platform/os/Registry.h"
#include "tests/fuzz/targets/FuzzCheck.h"

#include <cstdint>
#include <string>

namespace {

class FixedRegistry final : public os::MachineRegistry {
public:
    std::optional<std::string> value;
    std::optional<std::string> ReadDefaultValue(const std::string&) const override { return value; }
};

bool isControl(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the kind: mostly "internet" in some letter case,
    // sometimes the next few bytes.
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string kind;
    std::string value = rest;
    switch (data[0] % 4) {
    case 0: kind = "INTERNET"; break;
    case 1: kind = "internet"; break;
    case 2: kind = "InterNet"; break;
    default:
        kind = rest.substr(0, data[0] / 4 % 12);
        value = rest.substr(kind.size());
        break;
    }
    FixedRegistry registry;
    if (!(data[0] & 0x80) || !value.empty())
        registry.value = value;
    SetOpenCommandRegistry(&registry);

    std::string command = "unset";
    const bool found = GetOpenCommand(kind, command);
    SetOpenCommandRegistry(nullptr);

    std::string trimmed = value;
    while (!trimmed.empty() && isControl(trimmed.front()))
        trimmed.erase(trimmed.begin());
    while (!trimmed.empty() && isControl(trimmed.back()))
        trimmed.pop_back();

    if (upper(kind) != "INTERNET") {
        FUZZ_CHECK(!found && command == "Error: " + kind + " not supported");
    } else if (!registry.value || trimmed.empty()) {
        FUZZ_CHECK(!found && command == "Error: " + kind + " not in Registry");
    } else {
        FUZZ_CHECK(found);
        FUZZ_CHECK(trimmed.find(command) != std::string::npos);
        FUZZ_CHECK(command.empty() || (!isControl(command.front()) && !isControl(command.back())));
        if (trimmed.front() == '"')
            FUZZ_CHECK(command.find('"') == std::string::npos);
        else
            FUZZ_CHECK(command.find('%') == std::string::npos && trimmed.rfind(command, 0) == 0);
    }
    return 0;
}
