/*
 * Converts between limits, their captions and their positions in LimitEntries; both lookups scan
 * from the front and give OwnLimitEntry when nothing matches.
 */
#include "game/core/LimitEntries.h"

namespace game {

std::string LimitCaption(std::int32_t limit) { return std::to_string(limit) + "-ig"; }

int LimitEntryOf(std::int64_t limit)
{
    for (std::size_t i = 0; i < LimitEntries.size(); ++i)
        if (LimitEntries[i] == limit)
            return static_cast<int>(i);
    return OwnLimitEntry;
}

int LimitEntryNamed(std::string_view text)
{
    // Each caption is built afresh and compared whole, so "20" finds nothing.
    for (std::size_t i = 0; i < LimitEntries.size(); ++i)
        if (LimitCaption(LimitEntries[i]) == text)
            return static_cast<int>(i);
    return OwnLimitEntry;
}

}  // namespace game
