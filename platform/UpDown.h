// The up-down control bound to an edit box: two arrow buttons, and the Up and
// Down keys in the box, that ask for a step. It holds no position of its own:
// the program keeps the value and shows it in the box.
#pragma once

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace platform {

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    // The box beside the arrows; its Up and Down keys step too.
    void SetAssociate(QLineEdit* edit);

    // One step up (+1) or down (-1), as an arrow click does.
    void Step(int direction) { emit Stepped(direction); }

signals:
    // A step was asked for: an arrow, or the Up or Down key in the box.
    void Stepped(int direction);
    // A mouse button was released after a press on one of the arrows.
    void MouseUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* associate_ = nullptr;
};

}  // namespace platform
