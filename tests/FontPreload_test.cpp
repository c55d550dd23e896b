// Reading the font configuration ahead on a second thread.
#include "platform/FontPreload.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(FontPreload, FillsQtsListOfFacesAndEndsWithTheApplicationStillThere)
{
#ifdef _WIN32
    // Qt's offscreen platform on Windows reads faces only from Qt's own font
    // folder, which is empty; the test runs again on the windows platform.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        GTEST_SKIP() << "run on the windows platform";
#endif
    platform::FontPreload preload;
    preload.ApplicationCreated();
    preload.ApplicationCreated();  // said twice: no harm
    // The second thread itself found the faces: this process's other tests
    // have long filled Qt's list, so asking Qt here would prove nothing.
    EXPECT_TRUE(preload.Wait());
    EXPECT_TRUE(preload.Wait());
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

TEST(FontPreload, EndsWhenTheApplicationIsNeverAnnounced)
{
    // A start that fails before the application object exists must not leave
    // the second thread waiting for it (the destructor would never return).
    { platform::FontPreload preload; }
    platform::FontPreload preload;
    EXPECT_FALSE(preload.Wait());  // ended without reading Qt's faces
}

}  // namespace
