// The notes of the flight: as the figure flies over the number line, a short
// note sounds at the step that brings it over the next number, so that the
// child hears the jump count on from the start to the result. The notes rise
// in an addition and fall in a subtraction. Where the numbers stand too close
// for a note each (long lines), ten notes are spread evenly over the way.
#pragma once

#include "game/core/JumpMotion.h"
#include "game/core/NumberLine.h"

#include <cstdint>
#include <vector>

namespace game {

constexpr int NoteCount = 24;             // the clips note00 (lowest) .. note23 of a rising scale
constexpr int MinStepsBetweenNotes = 8;   // 80 ms at the flight's pace; closer, notes run together
constexpr int MostSpreadNotes = 10;       // the notes of a jump whose numbers stand too close

struct FlightNote {
    int step = 0;             // the jump's step it sounds at: 1 is the first tick after the launch
    std::int32_t number = 0;  // the number the figure is over then
    int note = 0;             // 0 (note00) .. NoteCount - 1
};

// Where the figure is over the number line after each step of a jump just
// launched (motion and figure as the launch left them), in numbers: places[k]
// after step k + 1, fractional between two numbers, until the figure is back
// at the islands' level. The figure is over the number its island would have
// at its place (its left edge plus spriteOffset).
std::vector<double> FlightPlaces(JumpMotion motion, FigurePosition figure, const JumpScene& scene,
                                 const NumberLine& line, int spriteOffset);

// The notes of a jump from start to result whose figure is over places (as
// FlightPlaces gives them) step by step. The i-th of n notes sounds at the first
// step at which the figure has come (i - 1/2) / n of the way: one note per
// number passed (the figure is then nearer that number than the one before),
// as long as every two are MinStepsBetweenNotes apart and there are no more
// than NoteCount; otherwise MostSpreadNotes (fewer if they would stand closer,
// never fewer than one). The notes follow one another on the scale, centred on
// it: upwards in an addition, downwards in a subtraction. No notes for a jump
// that goes nowhere.
std::vector<FlightNote> FlightNotes(std::int32_t start, std::int32_t result, const std::vector<double>& places);

}  // namespace game
