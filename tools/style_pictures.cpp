// Writes the pictures of Qt's common style that the browser build carries
//
//     style_pictures OUT_DIR
//
// Qt for WebAssembly links every picture of its common style into a program
// (a third of a megabyte, already packed as PNG, so gzip gains nothing on
// them), most of them for the file dialog, file systems and media players.
// This host program, linked with the machine's Qt Widgets of the same
// version, copies from its resources only the pictures a game's windows can
// show (title bars, dock and tool bar buttons, the dialog buttons the game's
// own buttons show, the line edit's clear button, the group box), with the
// same names, so that the browser build carries these in place of Qt's
// whole set.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: style_pictures OUT_DIR\n");
        return 2;
    }
    QApplication app(argc, argv);  // links Qt Widgets, whose resources these are
    const QString from = QStringLiteral(":/qt-project.org/styles/commonstyle/images");
    // The file dialog's, the file systems', the media players' and the font
    // list's pictures, the plain arrows (a file dialog's and a wizard's), and
    // the dialog buttons none of the game's own buttons shows (this style
    // draws a dialog button box without pictures).
    const QRegularExpression unused(QStringLiteral(
        "^(networkdrive|cdr|dvd|fileinfo|harddrive|floppy|computer|desktop|trash|file|filelink|filecontents|"
        "dirclosed|diropen|dirlink|parentdir|newdirectory|viewdetailed|viewlist|refresh|stop|up|down|left|right|"
        "fonttruetype|fontbitmap|media-[a-z-]+|standardbutton-(help|delete|apply|open|save|clear|yes|close))(-[0-9]+)?\\.png$"));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    int kept = 0, left = 0;
    for (QDirIterator it(from, QDir::Files); it.hasNext();) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        if (unused.match(name).hasMatch()) {
            ++left;
            continue;
        }
        QFile::remove(out.filePath(name));
        if (!QFile::copy(path, out.filePath(name))) {
            std::fprintf(stderr, "style_pictures: cannot write %s\n", qPrintable(out.filePath(name)));
            return 1;
        }
        ++kept;
    }
    if (kept == 0) {
        std::fprintf(stderr, "style_pictures: no pictures under %s in this Qt\n", qPrintable(from));
        return 1;
    }
    std::printf("%s: %d pictures of Qt's common style kept, %d left out\n", argv[1], kept, left);
    return 0;
}
