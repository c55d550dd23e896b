// Fonts in the browser. A page has no threads and no installed faces: the
// program carries Liberation Sans (the face with the layout's digit widths,
// see Fonts.cpp) among its resources, and adds it to Qt's list of faces once
// the application object exists. Nothing runs beside the program.
#include "platform/FontPreload.h"

#include <QFontDatabase>
#include <QString>

namespace platform {

namespace {
// Put among the program's resources by platform/web/Browser.cmake.
const char* const EmbeddedFaces[] = {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"};
}  // namespace

FontPreload::FontPreload() = default;

FontPreload::~FontPreload() = default;

void FontPreload::ApplicationCreated()
{
    if (announced_)
        return;
    announced_ = true;
    bool added = true;
    for (const char* face : EmbeddedFaces)
        added = QFontDatabase::addApplicationFont(QString::fromLatin1(face)) >= 0 && added;
    facesRead_ = added;
}

bool FontPreload::Wait()
{
    announced_ = true;
    return facesRead_;
}

}  // namespace platform
