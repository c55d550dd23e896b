// The program's fonts: "MS Sans Serif" at a pixel size, or a metric-compatible
// stand-in where that face is not installed or does not come in that size.
#pragma once

#include <QFont>

namespace platform {

// The stand-in face, Liberation Sans: the design face's digit widths, and
// Arial's letter widths.
const QString& StandInFamily();

// A font of the given character height in pixels.
QFont DesignFont(int pixelSize, bool bold = false);

}  // namespace platform
