/*
 * Converts colour-table values and writes them into a widget's own palette, leaving the other
 * palette roles as they were.
 */
#include "windows/FormLook.h"

#include <QPalette>

namespace look {

QColor ToQColor(TColor colorValue)
{
    // For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(colorValue & 0xFF), static_cast<int>((colorValue >> 8) & 0xFF),
                  static_cast<int>((colorValue >> 16) & 0xFF));
}

void SetBackground(QWidget* control, TColor colorValue)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, ToQColor(colorValue));
    control->setPalette(palette);
    // Without this a child widget would not paint its Window colour.
    control->setAutoFillBackground(true);
}

void SetFieldBackground(QWidget* field, TColor colorValue)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, ToQColor(colorValue));
    field->setPalette(palette);
}

void SetTextColor(QWidget* control, TColor colorValue)
{
    QPalette palette = control->palette();
    // Labels, edits and buttons each draw from a different role.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, ToQColor(colorValue));
    control->setPalette(palette);
}

}  // namespace look
