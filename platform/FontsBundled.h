// Faces shipped with the program and registered for it alone at start, so
// that its texts are drawn at their design sizes on a system that lacks them
// (a Windows without the stand-in face of the design face).
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The font files shipped in the "fonts" folder inside programFolder (the
// program's own folder), by name; none where the program uses the system's
// faces.
QStringList BundledFontFiles(const QString& programFolder);

// Registers the faces of these files (paths or resource paths) for this
// program, before any text is measured; a file that cannot be read is left
// out. Where the system has no "Arial", the face of the help pages, Qt draws
// it with the registered stand-in, whose letters have Arial's widths. Returns
// the families registered.
QStringList RegisterBundledFonts(const QStringList& files);

}  // namespace platform
