// The main window's coloured panels and labels, in the colours of the colour table.
#pragma once

#include "common/Colours.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QRect>

#include <optional>

// The colours of an enabled control: the background (area, field and button
// face) and the text; either may be left as it is. A disabled control keeps the
// platform's disabled look (greyed text and field), so a child sees it cannot
// be used.
void SetColours(QWidget* widget, std::optional<TColor> background, std::optional<TColor> text = std::nullopt);

// A panel filled with the colour, with a raised one-pixel bevel or none.
QFrame* ColourPanel(QWidget* parent, TColor colour, const QRect& geometry, bool raisedBevel = false);

// A label that sizes itself to its text, at left and top; with a background of
// its own (opaque) or none (the parent shows through).
QLabel* ColourLabel(QWidget* parent, const QString& text, const QFont& font, TColor textColour, int left, int top,
                    std::optional<TColor> background = std::nullopt);
