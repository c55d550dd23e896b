#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <map>
#include <utility>

namespace platform {

namespace {

const QString& designedFamily()
{
    static const QString family = QStringLiteral("MS Sans Serif");
    return family;
}

bool designedFamilyInstalled()
{
    static const bool installed = QFontDatabase::families().contains(designedFamily(), Qt::CaseInsensitive);
    return installed;
}

// "MS Sans Serif" is often a face of fixed sizes (Windows' own and Wine's
// come as bitmaps of 13, 16 and 20 px): it is taken at a size it really has,
// and the stand-in at any other, so that a 35 px verdict is never drawn at 20.
QString familyFor(int pixelSize, bool bold)
{
    if (!designedFamilyInstalled())
        return StandInFamily();
    static std::map<std::pair<int, bool>, QString> chosen;
    const auto key = std::make_pair(pixelSize, bold);
    auto found = chosen.find(key);
    if (found == chosen.end()) {
        QFont font(designedFamily());
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        const QFontInfo given(font);
        const bool hasTheSize = given.family().compare(designedFamily(), Qt::CaseInsensitive) == 0 &&
                                given.pixelSize() == pixelSize;
        found = chosen.emplace(key, hasTheSize ? designedFamily() : StandInFamily()).first;
    }
    return found->second;
}

}  // namespace

// Liberation Sans has the digit widths the layout is measured with (9 px per
// digit at 16 px). It is asked for by its own name: for a face that is not
// installed Qt first sorts every installed face against the request (a costly
// font configuration query for each style) before it takes a stand-in.
const QString& StandInFamily()
{
    static const QString family = QStringLiteral("Liberation Sans");
    return family;
}

QFont DesignFont(int pixelSize, bool bold)
{
    QFont font(familyFor(pixelSize, bold));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

}  // namespace platform
