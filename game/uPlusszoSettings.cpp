// The main window's settings: placement and the chosen limit.
#include "common/ProgramEnvironment.h"
#include "common/qt/FormPlacement.h"
#include "game/uPlusszo.h"


void TfrmPlusszo::LoadSettings()
{
    // All values come from one reading of the file.
    const SettingsSession settings(IniReadFileName());
    LoadFormPlacement(*this, settings);
    std::int32_t index = settings.ReadInteger("Beall", "Hatar", 0);
    // An index the list does not have (a number of one's own is stored as
    // -1) would leave an empty text and no limit; the first entry is taken
    // instead.
    if (index < 0 || index >= static_cast<std::int32_t>(game::LimitEntries.size()))
        index = 0;
    state_.ChooseLimitEntry(index);
}

std::optional<SettingsWriteError> TfrmPlusszo::SaveSettings()
{
    // Every value goes into one copy of the file, which then replaces the file
    // at once: a failure or a kill leaves all of the old values or all of the new.
    SettingsSession settings(IniFileName());
    // -1 when the user typed a limit of their own.
    settings.WriteInteger("Beall", "Hatar", state_.LimitEntry());
    SaveFormPlacement(*this, settings);
    return settings.Commit();
}

std::optional<SettingsWriteError> TfrmPlusszo::FormClose() { return SaveSettings(); }
