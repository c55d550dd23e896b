// The main window's settings: placement and the chosen limit.
#include "FormPlacement.h"
#include "IniValues.h"
#include "uPlusszo.h"

#include <QSignalBlocker>

void TfrmPlusszo::LoadSettings()
{
    LoadFormPlacement(*this);
    std::int32_t index = IniReadInteger("Beall", "Hatar", 0);
    // An index the list does not have would leave an empty text and no limit;
    // the first entry is taken instead.
    if (index < 0 || index >= cobMax->count())
        index = 0;
    // FormCreate applies the limit itself afterwards, once.
    const QSignalBlocker quiet(cobMax);
    cobMax->setCurrentIndex(index);
}

void TfrmPlusszo::SaveSettings()
{
    // -1 when the user typed a limit of their own.
    IniWriteInteger("Beall", "Hatar", cobMax->currentIndex());
    SaveFormPlacement(*this);
}

void TfrmPlusszo::FormClose() { SaveSettings(); }
