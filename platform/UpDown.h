// The up-down control bound to an edit box: two arrow buttons that step a
// position within Min..Max and write it into the box whenever it changes.
#pragma once

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <cstdint>

namespace platform {

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    // The box that shows the position; its Up and Down keys step it too.
    void SetAssociate(QLineEdit* edit);
    void SetRange(std::int16_t min, std::int16_t max);

    std::int16_t Position() const { return position_; }
    // Clamped to Min..Max. Only a change writes the box's text.
    void SetPosition(int value);
    // One step up (+1) or down (-1), as an arrow click does.
    void Step(int direction);

signals:
    // The position changed by a step: an arrow, or the Up or Down key in the box.
    void Stepped(int position);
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
    std::int16_t min_ = 0;
    std::int16_t max_ = 100;
    std::int16_t position_ = 0;
};

}  // namespace platform
