#include "platform/GraphicalDisplay.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <map>

namespace {

struct Case {
    std::map<std::string, std::string> environment;
    const char* expected;
};

}  // namespace

// Without DISPLAY and WAYLAND_DISPLAY there is nothing to open; a platform
// named in QT_QPA_PLATFORM needs its own variable, or none at all.
TEST(GraphicalDisplay, MissingDisplayNamesTheUnsetVariable)
{
    const Case cases[] = {
        {{}, "plusszo: needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"DISPLAY", ":0"}}, ""},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, ""},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         "plusszo: needs a graphical display, but DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}},
         "plusszo: needs a graphical display, but WAYLAND_DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, ""},
    };
    for (const Case& c : cases) {
        const auto environment = [&](const char* name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::string() : found->second;
        };
#ifdef _WIN32
        // A Windows desktop always has its display, whatever the variables say.
        EXPECT_EQ(platform::MissingDisplay(environment), "") << c.expected;
#else
        EXPECT_EQ(platform::MissingDisplay(environment), c.expected) << c.expected;
#endif
    }
}

// The real program without a display, or with one it cannot reach: one line
// on its error output, exit code 1, no abort and no advice to reinstall.
TEST(GraphicalDisplay, ProgramWithoutADisplaySaysSoInOneLine)
{
#ifdef _WIN32
    GTEST_SKIP() << "a Windows program always has its desktop";
#endif
    struct Run {
        const char* display;
        const char* line;
    };
    const Run runs[] = {
        {nullptr, "plusszo: needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set\n"},
        {":65001", "plusszo: needs a graphical display, but cannot open the display \":65001\"\n"},
    };
    for (const Run& run : runs) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        if (run.display != nullptr)
            environment.insert("DISPLAY", run.display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(PLUSSZO_EXECUTABLE, {});
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << run.line;
        EXPECT_EQ(program.exitCode(), 1) << run.line;
        EXPECT_EQ(program.readAllStandardError().toStdString(), run.line);
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
    }
}

// A platform layer that fails for another reason than the display is not
// reported as a display that cannot be opened: its own words are passed on.
TEST(GraphicalDisplay, OtherPlatformFailureIsToldAsItIs)
{
#ifdef _WIN32
    GTEST_SKIP() << "a Windows program always has its desktop";
#endif
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", ":65001");
    environment.insert("QT_QPA_PLATFORM", "nosuchplatform");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(PLUSSZO_EXECUTABLE, {});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_NE(errors.find("nosuchplatform"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("needs a graphical display"), std::string::npos) << errors;
}
