// Side windows on the page. The game's area (the page's canvas) is Qt's
// screen, in the program's pixels whatever the page's scale, so a window
// sized to fit it fits the browser's window in either orientation. The close
// mark of the title bar, which Qt draws itself, takes only a mouse: the close
// key is a button, sized in CSS pixels (the page's scale at the moment the
// window opens) so that a finger can press it, and it sends the window the
// Esc key: each window decides what leaving it means.
#include "windows/web/BrowserSideWindowTouch.h"

#include "platform/web/BrowserPageScale.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScroller>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double CloseKeyCss = 48;  // CSS px, the close key's side (a finger's 44 and a margin)

// Keeps the close key in the window's top right corner, above the rest.
class CloseKeyPlace : public QObject {
public:
    CloseKeyPlace(QDialog& window, QPushButton& key) : QObject(&window), window_(window), key_(key)
    {
        window.installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            place();
        return false;
    }

private:
    void place()
    {
        key_.move(window_.width() - key_.width(), 0);
        key_.raise();
    }

    QDialog& window_;
    QPushButton& key_;
};

// A window of one fixed size (Névjegy) has its contents up to near its top
// corner, where the close key would hide part of its heading: it grows by a
// strip above them, just high enough that the key covers none of the texts
// and controls below its corner (the margin above them takes the rest). A
// window that can be resized keeps its place for the key free itself.
void makeRoomAbove(QDialog& window, int side)
{
    if (window.minimumSize() != window.maximumSize())
        return;
    const QRect corner(window.width() - side, 0, side, side);
    int room = side;  // from the top to the first thing the key would cover
    for (QWidget* part : window.findChildren<QWidget*>()) {
        if (!part->isVisibleTo(&window) || !part->findChildren<QWidget*>().isEmpty())
            continue;
        const QRect place(part->mapTo(&window, QPoint(0, 0)), part->size());
        if (place.intersects(corner))
            room = std::min(room, place.top());
    }
    const int strip = side - std::max(room, 0);
    if (strip == 0)
        return;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + strip);
    window.setFixedSize(window.width(), window.height() + strip);
}

void addCloseKey(QDialog& window)
{
    const int side = static_cast<int>(std::ceil(CloseKeyCss / PageScale()));
    makeRoomAbove(window, side);
    auto* key = new QPushButton(QStringLiteral("×"), &window);
    key->setObjectName(QStringLiteral("touchCloseKey"));
    key->setAccessibleName(QStringLiteral("Bezár"));
    key->setFocusPolicy(Qt::NoFocus);
    key->setFixedSize(side, side);
    QFont font = key->font();
    font.setPixelSize(side * 2 / 3);
    font.setBold(true);
    key->setFont(font);
    key->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #c03030; border: none; }"
                                      "QPushButton:pressed { background: #902020; }"));
    QObject::connect(key, &QPushButton::clicked, &window, [&window] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &escape);
    });
    new CloseKeyPlace(window, *key);
}

void fitInsideScreen(QDialog& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    const QSize room = screen->availableGeometry().size();
    const QSize size = window.size().boundedTo(room);
    if (size == window.size())
        return;
    window.setMinimumSize(0, 0);
    window.setMaximumSize(room);
    window.resize(size);
}

}  // namespace

void FitSideWindowToPage(QDialog& window)
{
    if (window.property("fittedToPage").toBool())
        return;
    window.setProperty("fittedToPage", true);
    addCloseKey(window);
    fitInsideScreen(window);
    for (QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>())
        QScroller::grabGesture(area->viewport(), QScroller::TouchGesture);
    for (QLineEdit* line : window.findChildren<QLineEdit*>()) {
        if (line->accessibleName() == QStringLiteral("Cím"))
            line->hide();
    }
}

}  // namespace platform
