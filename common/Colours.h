// The program's colours, as colour values 0x00BBGGRR (red in the low byte):
// the platform's named colours and the program's own, one table for every window.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;   // red 0, green 128, blue 0
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clYellow = 0x00FFFF;
// The face colour of buttons and dialogs on current Windows.
inline constexpr TColor clBtnFace = 0xF0F0F0;
inline constexpr TColor clWindowText = clBlack;

inline constexpr TColor StripColour = 3947580;  // red 60, green 60, blue 60: the main window's strips, shore and boxes
inline constexpr TColor SkyColour = 16743805;   // red 125, green 125, blue 255: the scene panel
inline constexpr TColor LightBlue = 16768454;   // the About window's text
// The verdict's colours: the scene writes a right answer's verdict in the
// one, a wrong one's in the other, and the results window paints its bars so.
inline constexpr TColor RightColour = clYellow;
inline constexpr TColor WrongColour = clRed;
