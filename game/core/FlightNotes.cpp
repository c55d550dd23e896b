#include "game/core/FlightNotes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace game {

namespace {

// Far more steps than any flight takes: a guard against a motion that never comes down.
constexpr int MostSimulatedSteps = 100000;

// The steps at which the figure has come (i - 1/2) / count of the way, for i = 1 .. count;
// nothing when it never comes that far.
std::optional<std::vector<int>> noteSteps(std::int32_t start, std::int32_t result, const std::vector<double>& places,
                                          int count)
{
    const double way = std::abs(result - start);
    const double direction = result > start ? 1 : -1;
    std::vector<int> steps;
    std::size_t k = 0;
    for (int i = 1; i <= count; ++i) {
        const double needed = (i - 0.5) * way / count;
        while (k < places.size() && (places[k] - start) * direction < needed)
            ++k;
        if (k == places.size())
            return std::nullopt;
        steps.push_back(static_cast<int>(k) + 1);
    }
    return steps;
}

bool apartEnough(const std::vector<int>& steps)
{
    for (std::size_t i = 1; i < steps.size(); ++i)
        if (steps[i] - steps[i - 1] < MinStepsBetweenNotes)
            return false;
    return true;
}

}  // namespace

std::vector<double> FlightPlaces(JumpMotion motion, FigurePosition figure, const JumpScene& scene,
                                 const NumberLine& line, int spriteOffset)
{
    const double zero = line.X(0);
    const double unit = line.X(1) - zero;
    std::vector<double> places;
    if (motion.state == JumpState::None)
        return places;
    // The place up to the landing on the right island: a wrong answer's figure
    // flies the same way and only then falls, where it came down.
    for (int step = 0; step < MostSimulatedSteps; ++step) {
        const JumpTickResult tick = JumpTick(motion, figure, scene, true, 0);
        places.push_back((figure.left + spriteOffset - zero) / unit);
        if (tick.judged)
            break;
    }
    return places;
}

std::vector<FlightNote> FlightNotes(std::int32_t start, std::int32_t result, const std::vector<double>& places)
{
    const std::int32_t way = std::abs(result - start);
    if (way == 0)
        return {};
    // One note per number if they can follow; otherwise as many of the spread
    // notes as stand far enough apart.
    int count = 0;
    std::vector<int> steps;
    const auto take = [&](int notes) {
        std::optional<std::vector<int>> found = noteSteps(start, result, places, notes);
        if (!found || (notes > 1 && !apartEnough(*found)))
            return false;
        count = notes;
        steps = std::move(*found);
        return true;
    };
    if (way > NoteCount || !take(way))
        for (int notes = std::min(way, MostSpreadNotes); notes >= 1 && !take(notes); --notes) {
        }
    if (count == 0)
        return {};

    const bool rising = result > start;
    const int lowest = (NoteCount - count) / 2;
    const std::int32_t first = std::min(start, result);
    const std::int32_t last = std::max(start, result);
    std::vector<FlightNote> notes;
    for (int i = 0; i < count; ++i) {
        const int step = steps[static_cast<std::size_t>(i)];
        const double place = places[static_cast<std::size_t>(step - 1)];
        // Half way between two numbers, the figure is over the one it is heading for.
        const auto number = static_cast<std::int32_t>(rising ? std::floor(place + 0.5) : std::ceil(place - 0.5));
        notes.push_back(FlightNote{step, std::clamp(number, first, last), lowest + (rising ? i : count - 1 - i)});
    }
    return notes;
}

}  // namespace game
