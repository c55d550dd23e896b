#include "platform/StartChoices.h"

namespace platform {

// The target's own, in a file of its own (desktop or browser).
StartChoices& TargetStartChoices();

namespace {
StartChoices* replaced = nullptr;
}  // namespace

StartChoices& ProgramStartChoices() { return replaced != nullptr ? *replaced : TargetStartChoices(); }

void SetStartChoices(StartChoices* choices) { replaced = choices; }

}  // namespace platform
