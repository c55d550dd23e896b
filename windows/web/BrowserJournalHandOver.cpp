#include "windows/JournalHandOver.h"

// The page saves the journal as a file in the browser's downloads.
QString JournalHandOverCaption() { return QStringLiteral("Napló letöltése"); }
