#include "windows/uNevjegy.h"

#include "common/Launch.h"
#include "common/VersionText.h"
#include "common/qt/uModComp.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/os/ProcessInfo.h"
#include "windows/BitBtn.h"
#include "windows/FormLook.h"
#include "windows/OpenWebAddress.h"
#include "windows/ProgramText.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include <cstdlib>

TfrmNevjegy* frmNevjegy = nullptr;

namespace {
constexpr int kClientWidth = 294;
constexpr int kClientHeight = 358;
constexpr int kFrameInset = 6;       // the raised bevel and the 5-pixel border
constexpr int kClickSlack = 40;      // less horizontal movement than this is a click
constexpr int kTextMargin = 8;       // px kept free at both ends of a wrapped line

// A label across the panel: fixed size, transparent, centred text.
QLabel* makeLabel(QWidget* panel, const QString& text, int top, int height, const QFont& font,
                  TColor colour = LightBlue)
{
    auto* label = new QLabel(text, panel);
    label->setGeometry(-1, top, 284, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    look::SetTextColor(label, colour);
    return label;
}
}  // namespace

TfrmNevjegy::TfrmNevjegy(QWidget* parent)
    // Esc closes the window as "Bezár" does.
    : TSideWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, [this] { BitBtn1->click(); })
{
    setWindowTitle(QStringLiteral("Névjegy"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(platform::DesignFont(13));
    look::SetBackground(this, clNavy);
    OpenAddress = OpenWithProgramOrShell;

    Panel1 = new QFrame(this);
    Panel1->setGeometry(0, 0, kClientWidth, kClientHeight);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    look::SetBackground(Panel1, clNavy);

    Panel2 = new QFrame(Panel1);
    Panel2->setGeometry(kFrameInset, kFrameInset, kClientWidth - 2 * kFrameInset, kClientHeight - 2 * kFrameInset);
    look::SetBackground(Panel2, clNavy);

    const QFont normal = platform::DesignFont(13);
    Label3 = makeLabel(Panel2, QStringLiteral("Készült: 2007-ben"), 132, 20, normal);
    lblVerz = makeLabel(Panel2, QStringLiteral("Verzió: ismeretlen"), 101, 16, normal);
    Label8 = makeLabel(Panel2, QStringLiteral("Kavrin"), 15, 31, platform::DesignFont(13, true));
    Label8->setAlignment(Qt::AlignCenter);
    Label4 = makeLabel(Panel2, QStringLiteral("Plusszo"), 40, 57, platform::DesignFont(21, true));
    Label4->setWordWrap(true);

    BitBtn1 = new TBitBtn(TBitBtn::Kind::OK, Panel2);
    BitBtn1->setText(QStringLiteral("Bezár"));
    BitBtn1->setGeometry(101, 312, 80, 25);
    BitBtn1->setFont(normal);
    look::SetTextColor(BitBtn1, clBlack);

    edtHonlap = new modcomp::TEdit(Panel2);
    edtHonlap->setGeometry(0, 241, 283, 17);
    edtHonlap->setFrame(false);
    edtHonlap->setFont(normal);
    look::SetFieldBackground(edtHonlap, clNavy);
    look::SetTextColor(edtHonlap, LightBlue);
    edtHonlap->setReadOnly(true);
    edtHonlap->setCursor(Qt::PointingHandCursor);
    // The address is a link: every mouse button opens it, the right one too,
    // which would otherwise open the field's menu on its press.
    edtHonlap->setContextMenuPolicy(Qt::NoContextMenu);
    edtHonlap->setAccessibleName(QStringLiteral("A készítő honlapja"));
    edtHonlap->setText(FromProgramText(HomePageAddress));
    edtHonlap->installEventFilter(this);
    setTabOrder(BitBtn1, edtHonlap);

    Label5 = makeLabel(Panel2, QStringLiteral("Ha tetszik, ajánld ismerőseidnek!"), 165, 16, normal);
    Label6 = makeLabel(Panel2,
                       QStringLiteral("Itt egyéb letölthető programokat találsz, valamint a program újabb verzióit:"),
                       205, 36, normal);
    Label6->setWordWrap(true);
    // The long line wraps inside a margin: with a wider face (Windows' own)
    // its first line would otherwise run into the frame.
    Label6->setContentsMargins(kTextMargin, 0, kTextMargin, 0);
    Label1 = makeLabel(Panel2, QStringLiteral("© Kavrin. Szabad szoftver, MIT licenc."), 277, 16, normal, clAqua);

    connect(BitBtn1, &QPushButton::clicked, this, platform::Guard([this] { BitBtn1Click(); }));
}

void TfrmNevjegy::FormCreate()
{
    setWindowTitle(QStringLiteral("Névjegy"));
    lblVerz->setText(QStringLiteral("Verzió: ") + FromProgramText(GetVersionString(os::ExecutablePath())));
    edtHonlap->SetAlignment(modcomp::taCenter);
}

void TfrmNevjegy::edtHonlapMouseDown(int x) { MouseDownX = x; }

void TfrmNevjegy::edtHonlapMouseUp(int x)
{
    // A longer drag only selects text in the field.
    if (std::abs(x - MouseDownX) >= kClickSlack)
        return;
    OpenWebAddress(HomePageAddress, OpenAddress);
}

void TfrmNevjegy::BitBtn1Click() { close(); }

bool TfrmNevjegy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtHonlap) {
        const QEvent::Type type = event->type();
        // Every button counts; the second press of a double click is a press too.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            platform::RunGuarded([this, x] { edtHonlapMouseDown(x); });
        } else if (type == QEvent::MouseButtonRelease) {
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            platform::RunGuarded([this, x] { edtHonlapMouseUp(x); });
        }
    }
    return TSideWindow::eventFilter(watched, event);
}
