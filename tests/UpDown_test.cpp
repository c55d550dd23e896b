// The up-down control bound to the answer box: it reports steps and keeps no
// value of its own.
#include "platform/UpDown.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <vector>

TEST(UpDown, UpAndDownKeysInTheBoxAskForStepsAndLeaveTheBoxAlone)
{
    QLineEdit box("0");
    platform::TUpDown upDown;
    upDown.SetAssociate(&box);
    std::vector<int> steps;
    QObject::connect(&upDown, &platform::TUpDown::Stepped, [&](int direction) { steps.push_back(direction); });
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &up);
    QCoreApplication::sendEvent(&box, &up);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &down);
    EXPECT_EQ(steps, (std::vector<int>{+1, +1, -1}));
    EXPECT_EQ(box.text(), "0");  // the program shows the value it keeps

    upDown.setEnabled(false);
    QCoreApplication::sendEvent(&box, &up);
    EXPECT_EQ(steps.size(), 3u) << "a disabled control asks for nothing";
}
