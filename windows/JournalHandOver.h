// What the results window's button that hands the journal over says: the
// desktop opens the file, the browser downloads it (desktop/, web/).
#pragma once

#include <QString>

QString JournalHandOverCaption();
