// The limit list's entries, "10-ig" to "30000-ig", as the numbers they name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::array<std::int32_t, 11> LimitEntries{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 30000};
// Where a number of one's own stands instead of an entry (what the settings keep for it).
inline constexpr int OwnLimitEntry = -1;

// A limit as the list writes it: "20-ig".
std::string LimitCaption(std::int32_t limit);
// The entry that names this number, or OwnLimitEntry when none does.
int LimitEntryOf(std::int64_t limit);
// The entry whose caption the text is, exactly ("20-ig"), or OwnLimitEntry.
int LimitEntryNamed(std::string_view text);

}  // namespace game
