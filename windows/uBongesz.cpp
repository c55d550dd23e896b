/*
 * Places a toolbar strip, a page view and an optional footer in one window by plain coordinates,
 * without a Qt layout. ShowPage sets the address and the toolbar's visibility, lays the parts out,
 * navigates and then opens the window. The browser control keeps the history and announces a page
 * through BeforeNavigate2 before showing it; that signal writes the address field, so the field
 * follows links, Back and Forward too.
 */
#include "windows/uBongesz.h"

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "windows/FormLook.h"
#include "windows/WebBrowser.h"

#include <QBitmap>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

TfrmBongesz* frmBongesz = nullptr;

namespace {
// The client area of a 696 x 480 window with a 4-pixel sizing frame and a
// 23-pixel caption.
constexpr int kClientWidth = 688;
// 480 - 2 * 4 - 23 = 449, as the width is 696 - 2 * 4 = 688.
constexpr int kClientHeight = 449;
constexpr int kToolbarHeight = 41;
constexpr QRect kUrlPlace(88, 8, 593, 24);
// edtUrl keeps this distance from the toolbar's right edge when the window is resized.
constexpr int kUrlRightMargin = kClientWidth - (88 + 593);
constexpr int kGlyphSize = 20;

QToolButton* makeSpeedButton(QWidget* toolbar, const QString& glyphFile, int left)
{
    auto* button = new QToolButton(toolbar);
    button->setGeometry(left, 8, 23, 22);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(kGlyphSize, kGlyphSize));
    button->setIcon(QIcon(GlyphWithKeyColour(QImage(glyphFile))));
    return button;
}
}  // namespace

QPixmap GlyphWithKeyColour(const QImage& picture)
{
    if (picture.isNull())
        return QPixmap();
    QPixmap glyph = QPixmap::fromImage(picture);
    const QRgb key = picture.pixel(0, picture.height() - 1);
    // The match is exact: a pixel one shade off stays visible, while a key-coloured one inside the
    // drawing turns transparent as well.
    glyph.setMask(QBitmap::fromImage(picture.createMaskFromColor(key, Qt::MaskInColor)));
    return glyph;
}

TfrmBongesz::TfrmBongesz(QWidget* parent)
    // Esc closes the window, as its close box does.
    : TSideWindow(parent,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint,
                  [this] { close(); })
{
    setWindowTitle(QStringLiteral("Böngésző"));
    // Qt holds back the resize event of a window not yet shown, so layoutControls does not run
    // here, before the controls exist.
    resize(kClientWidth, kClientHeight);
    setFont(platform::DesignFont(13));
    look::SetBackground(this, clBtnFace);

    pnlFelso = new QFrame(this);
    pnlFelso->setFrameStyle(QFrame::Panel | QFrame::Raised);
    wb1 = new TWebBrowser(this);
    SpeedButton1 = makeSpeedButton(pnlFelso, QStringLiteral(":/assets/arrow_left.bmp"), 16);
    SpeedButton2 = makeSpeedButton(pnlFelso, QStringLiteral(":/assets/arrow_right.bmp"), 48);
    edtUrl = new QLineEdit(pnlFelso);
    edtUrl->setGeometry(kUrlPlace);
    SpeedButton1->setAccessibleName(QStringLiteral("Vissza"));
    SpeedButton2->setAccessibleName(QStringLiteral("Előre"));
    edtUrl->setAccessibleName(QStringLiteral("Cím"));
    layoutControls();

    connect(SpeedButton1, &QToolButton::clicked, this, platform::Guard([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, platform::Guard([this] { SpeedButton2Click(); }));
    connect(wb1, &TWebBrowser::BeforeNavigate2, this,
            [this](const QString& url) { platform::RunGuarded([&] { wb1BeforeNavigate2(url); }); });
}

void TfrmBongesz::FormCreate() { setWindowTitle(platform::ApplicationTitle()); }

void TfrmBongesz::ShowPage(const QString& address, bool modal, bool showToolbar)
{
    // A web address goes to the user's browser without BeforeNavigate2, so this line is what puts
    // it in the field.
    edtUrl->setText(address);
    pnlFelso->setVisible(showToolbar);
    layoutControls();
    wb1->Navigate(address);
    if (!modal) {
        show();
        return;
    }
    // A window already on screen cannot turn modal; it is shown anew.
    hide();
    exec();
}

// No earlier or later page: the button does nothing.
void TfrmBongesz::SpeedButton1Click() { wb1->GoBack(); }

void TfrmBongesz::SpeedButton2Click() { wb1->GoForward(); }

void TfrmBongesz::wb1BeforeNavigate2(const QString& url) { edtUrl->setText(url); }

void TfrmBongesz::SetFooter(QWidget* footer)
{
    // Kept as a bare pointer and placed in this window's coordinates, so the footer has to be the
    // window's child and be taken out with nullptr before it is deleted.
    footer_ = footer;
    layoutControls();
}

void TfrmBongesz::layoutControls()
{
    // isVisibleTo tells whether a part would show once the window does, so the sums hold before
    // the first show(). At 688 x 449 with the toolbar and a 40-pixel footer, the page starts at 41
    // and is 449 - 41 - 40 = 368 high.
    const int toolbarHeight = pnlFelso->isVisibleTo(this) ? kToolbarHeight : 0;
    const int footerHeight = footer_ != nullptr && footer_->isVisibleTo(this) ? footer_->height() : 0;
    pnlFelso->setGeometry(0, 0, width(), kToolbarHeight);
    edtUrl->resize(width() - kUrlPlace.left() - kUrlRightMargin, kUrlPlace.height());
    wb1->setGeometry(0, toolbarHeight, width(), height() - toolbarHeight - footerHeight);
    if (footerHeight > 0)
        footer_->setGeometry(0, height() - footerHeight, width(), footerHeight);
}

void TfrmBongesz::resizeEvent(QResizeEvent* event)
{
    layoutControls();
    TSideWindow::resizeEvent(event);
}

