// What this start of the game asks for, and the operation to remember for the
// next one. In the browser a teacher's link chooses the operation and the
// limit for the visit (platform/os/StartLink.h), and the operation a child
// last chose is kept in the browser's storage beside the settings, so that a
// reload keeps it; the page's address shows the choice in force once the
// child changes it, as a link a teacher can copy. The desktop programs are
// started without a link and keep only their settings file: nothing is asked,
// remembered or shown there.
#pragma once

#include "platform/os/StartLink.h"

namespace platform {

class StartChoices {
public:
    virtual ~StartChoices() = default;
    // The operation and the limit this start asks for; each may be absent.
    virtual StartRequest Asked() = 0;
    // The child chose an operation.
    virtual void RememberOperation(StartOperation operation) = 0;
    // The operation or the limit was changed: this is the choice in force now.
    virtual void ShowChoice(StartOperation operation, std::int32_t limit) = 0;
};

// The program's own (the target's), or the one a test set.
StartChoices& ProgramStartChoices();
// For tests; nullptr puts the program's own back.
void SetStartChoices(StartChoices* choices);

}  // namespace platform
