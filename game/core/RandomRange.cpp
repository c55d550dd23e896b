#include "game/core/RandomRange.h"

std::uint32_t RandomGenerator::Below(std::uint32_t count)
{
    if (count <= 1)
        return 0;
    // Rejection sampling: draws from the top, incomplete block of the engine's
    // range are thrown away, so every value keeps the same chance.
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % count + 1) % count;
    std::uint32_t draw;
    do {
        draw = static_cast<std::uint32_t>(engine_());
    } while (draw > limit);
    return draw % count;
}

RandomGenerator& ProgramRandom()
{
    static RandomGenerator generator;
    return generator;
}

std::int32_t RandomBetween(std::int32_t low, std::int32_t high)
{
    const auto count = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(ProgramRandom().Below(count)));
}
