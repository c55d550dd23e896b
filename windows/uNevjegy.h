// The About window: the maker, the program's name and version, a few lines of
// text and the maker's home page, which a click opens in the web browser.
#pragma once

#include "windows/SideWindow.h"

#include <functional>
#include <string>

class QFrame;
class QLabel;
class TBitBtn;
namespace modcomp {
class TEdit;
}

// The maker's home page: shown in the About window and opened by a click on it.
inline const std::string HomePageAddress = "https://www.kavrin.example/";

class TfrmNevjegy : public TSideWindow {
    Q_OBJECT
public:
    explicit TfrmNevjegy(QWidget* parent = nullptr);

    // Event handlers
    void FormCreate();
    void edtHonlapMouseDown(int x);
    void edtHonlapMouseUp(int x);
    void BitBtn1Click();

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblVerz = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label4 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    modcomp::TEdit* edtHonlap = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label1 = nullptr;

    // Where the last press on the address happened, across the field.
    int MouseDownX = 0;

    // How the address is opened: the web-page program by default (tests record instead).
    using Opener = std::function<void(const std::string& kind, const std::string& argument, std::string& result)>;
    Opener OpenAddress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TfrmNevjegy* frmNevjegy;
