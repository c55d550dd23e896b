// The desktop programs start without a link and keep their settings file as
// it is: nothing asked, nothing remembered.
#include "platform/StartChoices.h"

namespace platform {

namespace {

class DesktopStartChoices final : public StartChoices {
public:
    StartRequest Asked() override { return {}; }
    void RememberOperation(StartOperation) override {}
};

}  // namespace

StartChoices& TargetStartChoices()
{
    static DesktopStartChoices choices;
    return choices;
}

}  // namespace platform
