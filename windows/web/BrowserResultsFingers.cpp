#include "windows/web/BrowserResultsFingers.h"

#include "platform/web/BrowserPageScale.h"
#include "windows/ResultsChart.h"
#include "windows/uEredmenyek.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double TargetCss = 44;    // CSS px, a finger's least target
constexpr double CloseKeyCss = 48;  // CSS px, the side windows' close key (BrowserSideWindowTouch.cpp)
constexpr double ControlTextCss = 14;  // CSS px, the buttons' and the switch's text
constexpr double TextCss = 12;      // CSS px, the least of any other text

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
    }
}

}  // namespace platform
