// Reading the font configuration ahead on a second thread.
#include "FontPreload.h"

#include <QFontDatabase>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(FontPreload, FillsQtsListOfFacesAndEndsWithTheApplicationStillThere)
{
#ifdef _WIN32
    // Qt's Windows build lists no faces under Wine, with or without the
    // second thread (the game's text still draws, by the face's name).
    if (QFontDatabase::families().isEmpty())
        GTEST_SKIP() << "Qt lists no faces here";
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
