// The small steps that put the colours of the colour table on a control.
#pragma once

#include "common/Colours.h"

#include <QColor>
#include <QWidget>

namespace look {

// A colour value (red in the low byte) as a Qt colour.
QColor ToQColor(TColor colorValue);

// Fills the control's background with the colour. Edit fields and pages
// inside keep their own (white) background.
void SetBackground(QWidget* control, TColor colorValue);
// The background of an edit field.
void SetFieldBackground(QWidget* field, TColor colorValue);
// Draws the control's text (labels, edits, buttons) in the colour.
void SetTextColor(QWidget* control, TColor colorValue);

}  // namespace look
