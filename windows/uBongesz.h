// The browser window: a page in the browser control, with an optional toolbar
// of Back, Forward and the current address. The help and purchase pages are
// shown here.
#pragma once

#include "windows/SideWindow.h"

class QFrame;
class QLineEdit;
class QToolButton;
class TWebBrowser;

class TfrmBongesz : public TSideWindow {
    Q_OBJECT
public:
    explicit TfrmBongesz(QWidget* parent = nullptr);

    // Shows the page at address with or without the toolbar. Modal: returns
    // when the user has closed the window; otherwise at once.
    void ShowPage(const QString& address, bool modal, bool showToolbar);

    // A strip under the page for a key of the target's own (in the browser,
    // to its page for teachers and parents); nullptr for none. While the
    // footer is shown it spans the window's width at its own height, and the
    // page ends above it.
    void SetFooter(QWidget* footer);

    // Event handlers
    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void wb1BeforeNavigate2(const QString& url);

    QFrame* pnlFelso = nullptr;
    TWebBrowser* wb1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLineEdit* edtUrl = nullptr;  // shows the address; what is typed is not used

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();

    QWidget* footer_ = nullptr;
};

// A speed-button glyph: the picture with its bottom-left colour see-through.
QPixmap GlyphWithKeyColour(const QImage& picture);

extern TfrmBongesz* frmBongesz;
