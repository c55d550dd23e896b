#include "windows/web/BrowserResultsFingers.h"

#include "platform/web/BrowserPageScale.h"
#include "windows/ResultsChart.h"
#include "windows/uEredmenyek.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double TargetCss = 44;    // CSS px, a finger's least target
constexpr double CloseKeyCss = 48;  // CSS px, the side windows' close key (BrowserSideWindowTouch.cpp)
constexpr double ControlTextCss = 14;  // CSS px, the buttons' and the switch's text
constexpr double TextCss = 12;      // CSS px, the least of any other text
constexpr int FrameAllowance = 48;  // px, the title bar and frame the page draws around a window

int programPixels(double css) { return static_cast<int>(std::ceil(css / PageScale())); }

void atLeast(QWidget& widget, int pixels)
{
    QFont font = widget.font();
    if (font.pixelSize() < pixels) {
        font.setPixelSize(pixels);
        widget.setFont(font);
    }
}

}  // namespace

void FitResultsToFingers(TfrmEredmenyek& window)
{
    if (window.property("fittedToFingers").toBool())
        return;
    window.setProperty("fittedToFingers", true);
    window.LeastTextPixels = programPixels(TextCss);
    for (QLabel* label : window.findChildren<QLabel*>())
        atLeast(*label, programPixels(TextCss));
    for (QPushButton* button : {window.btnMegnyit, window.btnTorol, window.btnBezar}) {
        button->setMinimumHeight(std::max(button->minimumHeight(), programPixels(TargetCss)));
        atLeast(*button, programPixels(ControlTextCss));
    }
    QCheckBox& practice = *window.chkGyakorol;
    practice.setMinimumHeight(std::max(practice.minimumHeight(), programPixels(TargetCss)));
    atLeast(practice, programPixels(ControlTextCss));
    const int box = programPixels(24);
    practice.setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(box));
    // The close key stands in the top right corner, over the window's first row.
    window.topRow->addSpacing(programPixels(CloseKeyCss));
    window.lblProblem->setContentsMargins(0, 0, programPixels(CloseKeyCss), 0);
    // Texts set larger than drawn need more room than one row gives; the
    // chart and the list give up some of theirs (the list scrolls).
    if (PageScale() < 1) {
        window.StackControls();
        window.chart->setMinimumHeight(programPixels(40));
        window.missedArea->setMinimumHeight(programPixels(24));
        window.layout()->setContentsMargins(8, 6, 8, 6);
        window.layout()->setSpacing(4);
    }
    // The whole window, its title bar and frame too, stands inside the game's
    // area, which is the page's screen.
    if (const QScreen* screen = window.screen()) {
        const int room = screen->availableGeometry().height() - FrameAllowance;
        if (window.height() > room)
            window.resize(window.width(), std::max(room, window.minimumSizeHint().height()));
    }
}

}  // namespace platform
