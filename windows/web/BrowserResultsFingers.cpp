#include "windows/web/BrowserResultsFingers.h"

#include "platform/web/BrowserPageScale.h"
#include "windows/ResultsChart.h"
#include "windows/uEredmenyek.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double TargetCss = 48;       // CSS px, a finger's least target (44) with the face inside its frame line
constexpr double CloseKeyCss = 48;     // CSS px, the side windows' close key (BrowserSideWindowTouch.cpp)
constexpr double ControlTextCss = 14;  // CSS px, the buttons' and the switch's text
constexpr double TextCss = 12;         // CSS px, the least of any other text
constexpr double BoxCss = 24;          // CSS px, the switch's box
constexpr double ChartLeastCss = 90;   // CSS px, the least height of the chart over the list
constexpr int ListLeastRows = 3;       // rows of the list in sight under the chart, at the least
constexpr int FrameAllowance = 48;     // px, the title bar and frame the page draws around a window

// A check box takes a press only on its box and its caption, a strip as
// high as the text: a finger anywhere across the whole control switches it.
class WholeControlTaps : public QObject {
public:
    explicit WholeControlTaps(QCheckBox& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool inside = box_.rect().contains(mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonRelease) {
            if (pressed_ && inside)
                box_.click();
            pressed_ = false;
        } else {
            pressed_ = inside;
        }
        return true;
    }

private:
    QCheckBox& box_;
    bool pressed_ = false;
};

int programPixels(double css) { return static_cast<int>(std::ceil(css / PageScale())); }

// Sets widget's text to its designed pixel size, or to pixels if that is
// larger. The designed size is kept at the first fitting, so that a later
// opening at a larger scale of the page gives the text back its own size.
void textAtLeast(QWidget& widget, int pixels)
{
    if (!widget.property("designPixels").isValid())
        widget.setProperty("designPixels", widget.font().pixelSize());
    QFont font = widget.font();
    font.setPixelSize(std::max(widget.property("designPixels").toInt(), pixels));
    widget.setFont(font);
}

void heightAtLeast(QWidget& widget, int pixels)
{
    if (!widget.property("designHeight").isValid())
        widget.setProperty("designHeight", widget.minimumHeight());
    widget.setMinimumHeight(std::max(widget.property("designHeight").toInt(), pixels));
}

// Shows the window with its title bar and frame, or without them, filling
// the game's area (the close key stays, in its corner).
void framed(TfrmEredmenyek& window, bool withFrame)
{
    const Qt::WindowFlags frame = Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    Qt::WindowFlags flags = window.windowFlags();
    flags = withFrame ? (flags | frame) & ~Qt::FramelessWindowHint : (flags & ~frame) | Qt::FramelessWindowHint;
    if (flags != window.windowFlags())
        window.setWindowFlags(flags);
}

// A page that shows the game small (a phone's): the window takes the whole
// game's area and stands its parts closer, as many of them side by side as
// the texts and controls at their least sizes let.
void arrangeSmall(TfrmEredmenyek& window, const QSize& room)
{
    TfrmEredmenyek::Arrangement arrangement;
    arrangement.compact = true;
    arrangement.cornerRoom = programPixels(CloseKeyCss);
    const int margin = programPixels(4);
    arrangement.margins = QMargins(margin, margin, margin, margin);
    arrangement.spacing = programPixels(3);

    // The controls on one row where their captions fit side by side.
    QWidget* controls[] = {window.btnMegnyit, window.btnTorol, window.chkGyakorol, window.btnBezar};
    int wide = 2 * margin + 3 * 10 + 6;
    int high = 0;
    for (QWidget* control : controls) {
        wide += control->sizeHint().width();
        high = std::max({high, control->sizeHint().height(), control->minimumHeight()});
    }
    arrangement.controlsOnTwoRows = wide > room.width();

    // The list beside the chart where under it the chart would be too low.
    const int top = std::max(arrangement.cornerRoom,
                             window.lblToday->sizeHint().height() + window.lblWeek->sizeHint().height());
    const int controlRows = arrangement.controlsOnTwoRows ? 2 * high + arrangement.spacing : high;
    const int middle = room.height() - 2 * margin - top - controlRows - 3 * arrangement.spacing;
    const int row = QFontMetrics(window.lblMissedTitle->font()).height() + 2;
    const int list = window.lblMissedTitle->sizeHint().height() + ListLeastRows * row + arrangement.spacing;
    arrangement.chartBesideList = middle - list < programPixels(ChartLeastCss);

    window.Arrange(arrangement);
    window.missedArea->setMinimumHeight(row);
    window.setMinimumSize(0, 0);
    window.setMaximumSize(room);
    window.resize(room);
}

}  // namespace

void FitResultsToFingers(TfrmEredmenyek& window)
{
    // At each opening, at the page's scale of that moment: the device may
    // have been turned since the window was last open.
    const int text = programPixels(TextCss);
    window.LeastTextPixels = text;
    window.chart->LeastTextPixels = text;
    for (QLabel* label : window.findChildren<QLabel*>())
        textAtLeast(*label, text);
    for (QPushButton* button : {window.btnMegnyit, window.btnTorol, window.btnBezar}) {
        heightAtLeast(*button, programPixels(TargetCss));
        textAtLeast(*button, programPixels(ControlTextCss));
    }
    QCheckBox& practice = *window.chkGyakorol;
    heightAtLeast(practice, programPixels(TargetCss));
    textAtLeast(practice, programPixels(ControlTextCss));
    if (practice.findChild<WholeControlTaps*>() == nullptr)
        new WholeControlTaps(practice);
    practice.setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(programPixels(BoxCss)));
    // The close key stands in the top right corner, over the window's first
    // row; from the second opening on it is there already, sized for the
    // scale of the first (BrowserSideWindowTouch.cpp).
    if (auto* key = window.findChild<QPushButton*>(QStringLiteral("touchCloseKey"))) {
        const int side = programPixels(CloseKeyCss);
        key->setFixedSize(side, side);
        QFont font = key->font();
        font.setPixelSize(side * 2 / 3);
        key->setFont(font);
    }

    const QScreen* screen = window.screen();
    const QSize room = screen != nullptr ? screen->availableGeometry().size() : window.size();
    if (PageScale() < 1) {
        framed(window, false);
        arrangeSmall(window, room);
        return;
    }
    framed(window, true);
    TfrmEredmenyek::Arrangement arrangement;
    arrangement.cornerRoom = programPixels(CloseKeyCss);
    window.Arrange(arrangement);
    // The whole window, its title bar and frame too, stands inside the game's area.
    const int height = room.height() - FrameAllowance;
    if (window.height() > height)
        window.resize(window.width(), std::max(height, window.minimumSizeHint().height()));
}

}  // namespace platform
