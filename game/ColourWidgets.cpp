/*
 * Builds coloured panels and labels, both of which get their colours from SetColours. It changes a
 * copy of the widget's palette and sets it back, so roles and groups it does not touch keep their
 * colours. The parent given to a new widget owns it.
 */
#include "game/ColourWidgets.h"

#include "windows/FormLook.h"

#include <QPalette>

namespace {

// A panel fills its background itself. Without a bevel it paints nothing more:
// a frame's painting, a painter set up for a frame it does not have, is left out.
class PlainPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // The shape is asked at each paint, so a bevel set after construction is still drawn.
    void paintEvent(QPaintEvent* event) override
    {
        if (frameShape() != QFrame::NoFrame)
            QFrame::paintEvent(event);
    }
};

}  // namespace

void SetColours(QWidget* widget, std::optional<TColor> background, std::optional<TColor> text)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (background)
            for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                palette.setColor(group, role, look::ToQColor(*background));
        if (text)
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(group, role, look::ToQColor(*text));
    }
    // A plain child widget does not paint its Window colour unless told to fill. A call without a
    // background leaves the switch as it was, so a label made without one stays see-through.
    if (background)
        widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

QFrame* ColourPanel(QWidget* parent, TColor colour, const QRect& geometry, bool raisedBevel)
{
    auto* panel = new PlainPanel(parent);
    if (raisedBevel) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setLineWidth(1);
    }
    SetColours(panel, colour);
    panel->setGeometry(geometry);
    return panel;
}

QLabel* ColourLabel(QWidget* parent, const QString& text, const QFont& font, TColor textColour, int left, int top,
                    std::optional<TColor> background)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    SetColours(label, background, textColour);
    label->move(left, top);
    // The size follows from the text and font, so this comes after setFont; the top left corner
    // stays put.
    label->adjustSize();
    return label;
}
