// The program's one random generator, and draws from a closed range.
#pragma once

#include <cstdint>
#include <random>

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 1) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // A value from 0 to count - 1, every value equally likely (no modulo bias).
    std::uint32_t Below(std::uint32_t count);

private:
    std::mt19937 engine_;
};

// The generator every part of the program draws from. Seeded once at start-up
// from the clock; tests re-seed it for repeatable runs.
RandomGenerator& ProgramRandom();

// A value from low to high, both included; requires high >= low.
std::int32_t RandomBetween(std::int32_t low, std::int32_t high);
