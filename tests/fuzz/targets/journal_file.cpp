// The journal's reader on any text: it reads a line as an entry only when the
// line is exactly what the writer writes for that entry (Windows' line end
// aside), and only lines with their "\n", so a torn or glued line never reads.
#include "game/core/Journal.h"
#include "tests/fuzz/targets/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<game::JournalEntry> entries = game::ReadJournal(text);

    std::string_view rest = text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
    std::size_t next = 0;
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
        std::string_view line = rest.substr(0, end);
        const auto entry = game::ParseJournalLine(line);
        if (!entry)
            continue;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        FUZZ_CHECK(game::FormatJournalLine(*entry) == std::string(line) + "\n");
        FUZZ_CHECK(next < entries.size() && entries[next] == *entry);
        ++next;
    }
    FUZZ_CHECK(next == entries.size());
    return 0;
}
