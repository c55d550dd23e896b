#include "windows/WindowCentering.h"

#include <gtest/gtest.h>

// Centred over the owner by half the size difference, truncated towards zero,
// and kept right of and below the screen's origin.
TEST(WindowCentering, centredOverOwnerAndKeptOnScreen)
{
    struct Case {
        QRect owner;
        QSize frame;
        QPoint topLeft;
    };
    const Case cases[] = {
        {QRect(100, 50, 705, 500), QSize(296, 390), QPoint(304, 105)},
        {QRect(500, 400, 200, 100), QSize(301, 103), QPoint(450, 399)},
        {QRect(0, 0, 200, 100), QSize(300, 300), QPoint(0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CenteredOver(c.owner, c.frame), c.topLeft) << c.owner.x() << "," << c.owner.y();
}
