// What a screen reader learns of the main window: the window is a window, the
// controls have Hungarian names, and the verdict is an alert that is announced
// when it appears.
#pragma once

#include <QLabel>

// The verdict above the islands. It is an ordinary label on the screen; to a
// screen reader it is an alert, read out when it is shown.
class TVerdictLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// Makes the main window and its verdict known to assistive technology with
// the roles above. Installing it again changes nothing.
void InstallMainWindowAccessibility();
