// The up-down control bound to the answer box.
#include "UpDown.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

TEST(UpDown, WritesTheBoxOnlyWhenThePositionChangesAndStaysInRange)
{
    QLineEdit box("abc");
    platform::TUpDown upDown;
    upDown.SetAssociate(&box);
    upDown.SetRange(0, 30000);
    upDown.SetPosition(0);
    EXPECT_EQ(box.text(), "abc");  // unchanged position: the box keeps its text
    upDown.SetPosition(40000);
    EXPECT_EQ(upDown.Position(), 30000);
    EXPECT_EQ(box.text(), "30000");  // plain digits, no grouping
    upDown.SetPosition(-5);
    EXPECT_EQ(box.text(), "0");
    upDown.Step(-1);
    EXPECT_EQ(upDown.Position(), 0);
}

TEST(UpDown, UpAndDownKeysInTheBoxStepIt)
{
    QLineEdit box("0");
    platform::TUpDown upDown;
    upDown.SetAssociate(&box);
    upDown.SetRange(0, 30000);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &up);
    QCoreApplication::sendEvent(&box, &up);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &down);
    EXPECT_EQ(upDown.Position(), 1);
    EXPECT_EQ(box.text(), "1");
}
