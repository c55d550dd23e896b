// Colours of the side windows, given as colour values 0x00BBGGRR, and the
// small steps that put colours on a control.
#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>

namespace look {

inline constexpr std::uint32_t clBlack = 0x000000;
inline constexpr std::uint32_t clRed = 0x0000FF;
inline constexpr std::uint32_t clNavy = 0x800000;
inline constexpr std::uint32_t clAqua = 0xFFFF00;
// The face colour of buttons and dialogs on current Windows.
inline constexpr std::uint32_t clBtnFace = 0xF0F0F0;
inline constexpr std::uint32_t clWindowText = clBlack;

// A colour value (red in the low byte) as a Qt colour.
QColor ToQColor(std::uint32_t colorValue);

// Fills the control's background with the colour. Edit fields and pages
// inside keep their own (white) background.
void SetBackground(QWidget* control, std::uint32_t colorValue);
// The background of an edit field.
void SetFieldBackground(QWidget* field, std::uint32_t colorValue);
// Draws the control's text (labels, edits, buttons) in the colour.
void SetTextColor(QWidget* control, std::uint32_t colorValue);

}  // namespace look
