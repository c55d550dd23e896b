#include "windows/JournalHandOver.h"

// The file opens in the system's program for it (a spreadsheet) or its folder.
QString JournalHandOverCaption() { return QStringLiteral("Napló megnyitása"); }
