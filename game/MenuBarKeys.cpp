#include "game/MenuBarKeys.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// The style of a Linux desktop without a theme (Fusion) highlights an item of
// the bar only while its menu is open; our items open no menu, so an item
// selected by the keyboard looked like every other, and Alt seemed to do
// nothing. While the bar has the keyboard, its selected item is drawn as an
// open one. The mouse's hover stays as the style draws it.
class KeyboardMenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item != nullptr && widget != nullptr && widget->hasFocus() &&
            (item->state & State_Selected)) {
            QStyleOptionMenuItem selected = *item;
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void ShowMenuKeyboardSelection(QMenuBar* bar)
{
    auto* style = new KeyboardMenuBarStyle;
    style->setParent(bar);  // a widget does not own the style it is given
    bar->setStyle(style);
}
