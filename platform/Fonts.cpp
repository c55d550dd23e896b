#include "Fonts.h"

#include <QFontDatabase>

namespace platform {

QFont DesignFont(int pixelSize, bool bold)
{
    // Liberation Sans has the digit widths the layout is measured with (9 px per
    // digit at 16 px); it stands in wherever "MS Sans Serif" is missing.
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

}  // namespace platform
