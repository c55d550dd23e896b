// What the side windows share: each appears centred over the main window, and
// Esc does what the window's own way out does.
#pragma once

#include <QDialog>

#include <functional>

class TSideWindow : public QDialog {
    Q_OBJECT
public:
    // escape runs on Esc (a window's "Bezár", "Mégsem" or close box).
    TSideWindow(QWidget* parent, Qt::WindowFlags flags, std::function<void()> escape);

    // Shows the window modal. On the desktop it returns when the window
    // closes, with its result (windows/desktop/SideWindowModal.cpp); in the
    // browser, where a handler cannot wait, it returns at once and the window
    // stays modal until it closes (windows/web/BrowserSideWindowModal.cpp).
    int exec() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> escape_;
};
