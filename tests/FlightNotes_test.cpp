// The notes of the flight: how many, at which steps, rising or falling.
#include "game/core/FlightNotes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace game;

// A figure that moves evenly over the line: `perStep` numbers a step from start.
std::vector<double> evenFlight(double start, double perStep, int steps)
{
    std::vector<double> places;
    for (int step = 1; step <= steps; ++step)
        places.push_back(start + perStep * step);
    return places;
}

std::vector<int> stepsOf(const std::vector<FlightNote>& notes)
{
    std::vector<int> steps;
    for (const FlightNote& n : notes)
        steps.push_back(n.step);
    return steps;
}
std::vector<std::int32_t> numbersOf(const std::vector<FlightNote>& notes)
{
    std::vector<std::int32_t> numbers;
    for (const FlightNote& n : notes)
        numbers.push_back(n.number);
    return numbers;
}
std::vector<int> pitchesOf(const std::vector<FlightNote>& notes)
{
    std::vector<int> pitches;
    for (const FlightNote& n : notes)
        pitches.push_back(n.note);
    return pitches;
}

// Eight steps a number: a note for each number passed, at the step that brings
// the figure nearer to it than to the one before; the notes climb the scale
// in an addition and come down it in a subtraction.
TEST(FlightNotes, ANoteForEachNumberPassedOnAShortLine)
{
    const std::vector<FlightNote> up = FlightNotes(3, 8, evenFlight(3, 0.125, 40));
    EXPECT_EQ(stepsOf(up), (std::vector<int>{4, 12, 20, 28, 36}));
    EXPECT_EQ(numbersOf(up), (std::vector<std::int32_t>{4, 5, 6, 7, 8}));
    EXPECT_EQ(pitchesOf(up), (std::vector<int>{9, 10, 11, 12, 13}));

    const std::vector<FlightNote> down = FlightNotes(8, 3, evenFlight(8, -0.125, 40));
    EXPECT_EQ(stepsOf(down), (std::vector<int>{4, 12, 20, 28, 36}));
    EXPECT_EQ(numbersOf(down), (std::vector<std::int32_t>{7, 6, 5, 4, 3}));
    EXPECT_EQ(pitchesOf(down), (std::vector<int>{13, 12, 11, 10, 9}));
}

// A number a step: too close for a note each, so ten notes spread evenly over
// the way, each over the number the figure is then over.
TEST(FlightNotes, TenNotesSpreadOverALongLine)
{
    const std::vector<FlightNote> up = FlightNotes(0, 100, evenFlight(0, 1, 100));
    EXPECT_EQ(stepsOf(up), (std::vector<int>{5, 15, 25, 35, 45, 55, 65, 75, 85, 95}));
    EXPECT_EQ(numbersOf(up), (std::vector<std::int32_t>{5, 15, 25, 35, 45, 55, 65, 75, 85, 95}));
    EXPECT_EQ(pitchesOf(up), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));

    const std::vector<FlightNote> down = FlightNotes(100, 0, evenFlight(100, -1, 100));
    EXPECT_EQ(pitchesOf(down), (std::vector<int>{16, 15, 14, 13, 12, 11, 10, 9, 8, 7}));
}

// The notes stand at least MinStepsBetweenNotes apart: a short hop on a long
// line gets fewer notes, one at the least; more numbers than the scale has
// notes are spread too; a jump that goes nowhere sounds none.
TEST(FlightNotes, NotesNeverCrowdAndNeverOutrunTheScale)
{
    const std::vector<FlightNote> hop = FlightNotes(500, 503, evenFlight(500, 1.0 / 3, 9));
    ASSERT_EQ(hop.size(), 1u);
    EXPECT_EQ(hop[0].step, 5);  // half way
    EXPECT_EQ(hop[0].number, 502);
    EXPECT_EQ(hop[0].note, 11);

    EXPECT_EQ(FlightNotes(0, 24, evenFlight(0, 0.125, 192)).size(), 24u);
    EXPECT_EQ(FlightNotes(0, 25, evenFlight(0, 0.125, 200)).size(), 10u);

    EXPECT_TRUE(FlightNotes(7, 7, evenFlight(7, 0, 30)).empty());
}

}  // namespace
