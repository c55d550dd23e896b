// Whether the game can be seen at all. In the browser the page is hidden when
// another tab is in front, the window is minimised or the tablet is locked; a
// desktop window is never hidden in this sense (a minimised desktop game keeps
// its clock, as it always has). While hidden, the game's timers sleep: they
// run no steps, so nothing is drawn.
#pragma once

#include <QObject>

namespace platform {

class PageVisibility : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool Hidden() const { return hidden_; }
    // Told by the target's own watcher (the browser's visibilitychange), or by a test.
    void SetHidden(bool hidden);

signals:
    void HiddenChanged(bool hidden);

private:
    bool hidden_ = false;
};

// The program's own: on the desktop one that never hides; in the browser one
// that follows the page (set up on first use).
PageVisibility& ProgramPageVisibility();

}  // namespace platform
