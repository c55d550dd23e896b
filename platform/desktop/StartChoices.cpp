// The desktop programs start without a link and keep their settings file as
// it is: nothing asked, nothing remembered, nothing shown.
#include "platform/StartChoices.h"

namespace platform {

namespace {

class DesktopStartChoices final : public StartChoices {
public:
    StartRequest Asked() override { return {}; }
    void RememberOperation(StartOperation) override {}
    void ShowChoice(StartOperation, std::int32_t) override {}
};

}  // namespace

StartChoices& TargetStartChoices()
{
    static DesktopStartChoices choices;
    return choices;
}

}  // namespace platform
