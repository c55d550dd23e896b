#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

// "MS Sans Serif" where it is installed; elsewhere Liberation Sans, which has
// the digit widths the layout is measured with (9 px per digit at 16 px).
// The stand-in is asked for by its own name: for a face that is not installed
// Qt first sorts every installed face against the request (a costly font
// configuration query for each style) before it takes a stand-in.
QString designFamily()
{
    const QString designed = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::families().contains(designed, Qt::CaseInsensitive))
        return designed;
    return QStringLiteral("Liberation Sans");
}

}  // namespace

QFont DesignFont(int pixelSize, bool bold)
{
    static const QString family = designFamily();
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

}  // namespace platform
