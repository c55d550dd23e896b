// The error box and guarded event handlers.
#include "platform/Application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <vector>

TEST(Application, ErrorBoxAddsAFullStopAfterLettersAndDigitsOnly)
{
    // The last character decides; the empty message has none and must stay empty.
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
    // The presenter holds references to title and text, so it is taken away before they go out of
    // scope.
    platform::SetErrorPresenter({});
    EXPECT_FALSE(ok);
    EXPECT_FALSE(restRan);
    EXPECT_EQ(title, "Kavrin Plusszo");
    EXPECT_EQ(text, "Unable to write to /tmp/x.ini.");
    EXPECT_TRUE(platform::RunGuarded([] {}));
}

namespace {

// Windows that write down when they are created, and whether the main
// window was showing then.
std::vector<std::string> creations;
// Set after the main window is created and cleared after Run(), so FormCreate never looks at a
// window from an earlier test.
QWidget* shownMain = nullptr;

// CreateForm is handed just the pointer to fill, so the letter to record travels in the window's
// type.
template <char Name>
class RecordedForm : public QWidget {
public:
    void FormCreate()
    {
        creations.push_back(std::string(1, Name) + (shownMain != nullptr && shownMain->isVisible() ? " (main shown)" : ""));
    }
};

}  // namespace

TEST(Application, WindowsAfterTheFirstSceneAreCreatedInOrderBeforeTheMainWindowShowsOnTheDesktop)
{
    creations.clear();
    RecordedForm<'m'>* main = nullptr;
    RecordedForm<'a'>* first = nullptr;
    RecordedForm<'b'>* second = nullptr;
    platform::Application application;
    application.CreateForm(main);
    shownMain = main;
    application.CreateFormAfterFirstScene(first);
    // Both pointers stay null until Run(): the calls queue the windows and do not create them.
    application.CreateFormAfterFirstScene(second);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);

    // A zero timer fires once the event loop is running, so Run() comes back by itself.
    QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
    application.Run();
    shownMain = nullptr;
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    // A window created after the main one became visible would be recorded as "a (main shown)", so
    // this one comparison checks both the order and the moment of creation.
    EXPECT_EQ(creations, (std::vector<std::string>{"m", "a", "b"}));
}

TEST(Application, AWindowNeededBeforeTheFirstSceneIsCreatedAtOnceAndOnlyOnce)
{
    creations.clear();
    RecordedForm<'m'>* main = nullptr;
    RecordedForm<'a'>* waiting = nullptr;
    {
        // The inner block ends the application's life before the last call below.
        platform::Application application;
        application.CreateForm(main);
        application.CreateFormAfterFirstScene(waiting);
        // Called before Run(), this must empty the queue, filling waiting at once.
        platform::Application::CreateWaitingWindows();
        EXPECT_NE(waiting, nullptr);
        QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
        application.Run();
        // Still a single "a" after Run(): the window created early is not created again when its
        // usual turn comes.
        EXPECT_EQ(creations, (std::vector<std::string>{"m", "a"}));
    }
    // Gone with its application: nothing left to create.
    platform::Application::CreateWaitingWindows();
    // The count stays at the two windows recorded above, "m" and "a".
    EXPECT_EQ(creations.size(), 2U);
}
