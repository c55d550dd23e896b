// The error box and guarded event handlers.
#include "platform/Application.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Application, ErrorBoxAddsAFullStopAfterLettersAndDigitsOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Unable to write to /x/plusszo.ini", "Unable to write to /x/plusszo.ini."},
        {"Disk 2", "Disk 2."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(closed)", "(closed)"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(platform::ErrorBoxText(message), shown) << message;
}

TEST(Application, EscapingErrorIsShownUnderTheTitleAndTheRestIsSkipped)
{
    platform::Application application;
    application.SetTitle("Kavrin Plusszo");
    QString title, text;
    platform::SetErrorPresenter([&](const QString& t, const QString& m) {
        title = t;
        text = m;
    });
    bool restRan = false;
    const bool ok = platform::RunGuarded([&] {
        throw std::runtime_error("Unable to write to /tmp/x.ini");
        restRan = true;
    });
    platform::SetErrorPresenter({});
    EXPECT_FALSE(ok);
    EXPECT_FALSE(restRan);
    EXPECT_EQ(title, "Kavrin Plusszo");
    EXPECT_EQ(text, "Unable to write to /tmp/x.ini.");
    EXPECT_TRUE(platform::RunGuarded([] {}));
}
