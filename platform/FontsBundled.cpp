/*
 * Lists the font files of one folder and registers them with Qt's font database.
 * RegisterBundledFonts takes a list such as BundledFontFiles returns, and needs the application
 * object to exist first, as Qt's font database does.
 */
#include "platform/FontsBundled.h"

#include "platform/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace platform {

namespace {

// The pages ask for Arial, Helvetica, then any sans-serif face.
const QString& pageFamily()
{
    static const QString family = QStringLiteral("Arial");
    return family;
}

}  // namespace

QStringList BundledFontFiles(const QString& programFolder)
{
    const QDir folder(QDir(programFolder).filePath(QStringLiteral("fonts")));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                                                QDir::Name))
        files << folder.filePath(name);
    return files;
}

QStringList RegisterBundledFonts(const QStringList& files)
{
    QStringList registered;
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0)
            continue;
        // A file may hold several families, and the regular and bold files of one family both
        // report it, so each name is kept once.
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!registered.contains(family))
                registered << family;
    }
    // Arial is mapped only to a face that was really registered here, never to one whose file
    // failed to load.
    if (registered.contains(StandInFamily()) &&
        !QFontDatabase::families().contains(pageFamily(), Qt::CaseInsensitive))
        QFont::insertSubstitution(pageFamily(), StandInFamily());
    return registered;
}

}  // namespace platform
