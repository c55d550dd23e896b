/*
 * Turns arrow clicks, and the Up and Down keys of an associated edit box, into the Stepped signal.
 * Both routes go through Step. One event filter, installed on the arrows and on the box, catches
 * the keys and the mouse releases; the keys work only once SetAssociate has named the box.
 */
#include "platform/UpDown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QResizeEvent>

namespace platform {

TUpDown::TUpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);  // holding an arrow keeps stepping
        button->setAutoRepeatDelay(400);
        button->setAutoRepeatInterval(60);
        // Clicking an arrow leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // The arrows show no text; a screen reader reads these.
    up_->setAccessibleName(QStringLiteral("Eggyel több"));
    down_->setAccessibleName(QStringLiteral("Eggyel kevesebb"));
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    resize(15, 26);
}

void TUpDown::SetAssociate(QLineEdit* edit)
{
    associate_ = edit;
    // edit must not be null, as it is used at once.
    associate_->installEventFilter(this);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            // The key stops here, so the box does not handle it too.
            return true;
        }
    }
    if ((watched == up_ || watched == down_) && event->type() == QEvent::MouseButtonRelease) {
        // After the button has handled its release (the last step), report it.
        QMetaObject::invokeMethod(this, &TUpDown::MouseUp, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void TUpDown::resizeEvent(QResizeEvent* event)
{
    // The lower arrow takes the spare pixel of an odd height: 27 splits into 13 and 14.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
    QWidget::resizeEvent(event);
}

}  // namespace platform
