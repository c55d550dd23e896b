// What this start asks for (a teacher's link; in the browser also the
// operation the child chose last time), applied over the settings just loaded;
// the child's choice of operation handed on for the next start, and each
// change of the operation or the limit handed on as the choice in force (the
// browser's address shows it as a link).
#include "game/uPlusszo.h"

#include "platform/StartChoices.h"

namespace {

platform::StartOperation operationOf(bool addition)
{
    return addition ? platform::StartOperation::Addition : platform::StartOperation::Subtraction;
}

}  // namespace

void TfrmPlusszo::followStartChoices()
{
    const platform::StartRequest asked = platform::ProgramStartChoices().Asked();
    if (asked.operation)
        state_.ChooseOperation(*asked.operation == platform::StartOperation::Addition);
    // An entry's number picks that entry; another number stands in the list
    // as if a child had typed it. Nothing is stored for a link's choice.
    if (asked.limit)
        state_.ChooseLimitEntry(game::LimitEntryOf(*asked.limit), *asked.limit);
}

// A click on a radio button (or the pad's key) that changes the operation.
void TfrmPlusszo::operationPicked(bool addition)
{
    if (addition == state_.AdditionChosen())
        return;
    state_.ChooseOperation(addition);
    platform::ProgramStartChoices().RememberOperation(operationOf(addition));
    handOnChoice();
    Refresh();
}

// An entry picked from the list or on the pad; one the list does not have
// changes nothing.
void TfrmPlusszo::limitPicked(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(game::LimitEntries.size()))
        return;
    state_.ChooseLimitEntry(entry);
    handOnChoice();
    Refresh();
}

// The choice in force after a child's change; a text that is no limit leaves
// the limit in force, which is handed on again.
void TfrmPlusszo::handOnChoice()
{
    platform::ProgramStartChoices().ShowChoice(operationOf(state_.AdditionChosen()), state_.Limit());
}
