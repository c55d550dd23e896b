// The main window: its controls, the exercise cycle and the score line.
#include "uPlusszo.h"

#include "Application.h"
#include "Exercise.h"
#include "Fonts.h"
#include "GameConstants.h"
#include "TextNumber.h"
#include "uNevjegy.h"
#include "uPlusszoAccessible.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>

TfrmPlusszo* frmPlusszo = nullptr;

namespace {

const QColor StripColour(60, 60, 60);      // 3947580: both strips, the shore, the boxes
const QColor SkyColour(125, 125, 255);     // 16743805: the scene panel
const QColor WaterColour(0, 255, 255);     // clAqua
const QColor NavyColour(0, 0, 128);        // clNavy
const QColor GreenColour(0, 128, 0);       // clGreen
const QColor YellowColour(255, 255, 0);    // clYellow
const QColor RedColour(255, 0, 0);         // clRed
constexpr int DesignClientWidth = 705;     // px, below the menu bar
constexpr int DesignClientHeight = 453;
constexpr int StripHeight = 41;            // px, each of the two strips
constexpr int Panel3Width = 398;

const char* const LimitEntries[] = {"10-ig",   "20-ig",   "50-ig",   "100-ig",   "200-ig",  "500-ig",
                                    "1000-ig", "2000-ig", "5000-ig", "10000-ig", "30000-ig"};

// The colours of an enabled control. A disabled one keeps the platform's
// disabled look (greyed text and field), so a child sees it cannot be used.
void setColours(QWidget* widget, const QColor& background, const QColor& text = QColor())
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (background.isValid()) {
            palette.setColor(group, QPalette::Window, background);
            palette.setColor(group, QPalette::Base, background);
            palette.setColor(group, QPalette::Button, background);
        }
        if (text.isValid()) {
            palette.setColor(group, QPalette::WindowText, text);
            palette.setColor(group, QPalette::Text, text);
            palette.setColor(group, QPalette::ButtonText, text);
        }
    }
    if (background.isValid())
        widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

QFrame* panel(QWidget* parent, const QColor& colour, bool raisedBevel)
{
    auto* frame = new QFrame(parent);
    if (raisedBevel) {
        frame->setFrameShape(QFrame::Panel);
        frame->setFrameShadow(QFrame::Raised);
        frame->setLineWidth(1);
    }
    setColours(frame, colour);
    return frame;
}

QLabel* label(QWidget* parent, const QString& text, const QFont& font, const QColor& colour, int left, int top)
{
    auto* result = new QLabel(text, parent);
    result->setFont(font);
    setColours(result, QColor(), colour);
    result->move(left, top);
    result->adjustSize();
    return result;
}

}  // namespace

TfrmPlusszo::TfrmPlusszo(QWidget* parent) : QWidget(parent)
{
    InstallMainWindowAccessibility();
    setObjectName(QStringLiteral("frmPlusszo"));
    setWindowTitle(QStringLiteral("Kavrin Plusszo"));
    setWindowIcon(platform::PngIcon(QStringLiteral(":/assets/plusszo.png")));
    setFont(platform::DesignFont(13));
    setMinimumSize(620, 420);

    buildMenu();
    buildScene();
    buildControlStrip();
    buildScoreStrip();
    buildTimers();

    const int menuHeight = MainMenu1->sizeHint().height();
    resize(DesignClientWidth, DesignClientHeight + menuHeight);
    move(100, 100);
    arrangeClientArea();
    watchSessionEnd();
    nameControls();
}

TfrmPlusszo::~TfrmPlusszo() = default;

void TfrmPlusszo::buildMenu()
{
    MainMenu1 = new QMenuBar(this);
    Sg1 = MainMenu1->addAction(QStringLiteral("Súgó"));
    Vsrls1 = MainMenu1->addAction(QStringLiteral("Vásárlás"));
    Nevjegy1 = MainMenu1->addAction(QStringLiteral("Névjegy"));
    connect(Sg1, &QAction::triggered, this, platform::Guard([this] { Sg1Click(); }));
    connect(Vsrls1, &QAction::triggered, this, platform::Guard([this] { Vsrls1Click(); }));
    connect(Nevjegy1, &QAction::triggered, this, platform::Guard([this] { Nevjegy1Click(); }));
}

void TfrmPlusszo::buildControlStrip()
{
    Panel2 = panel(this, StripColour, true);
    const QFont exerciseFont = platform::DesignFont(19, true);
    lblSzamol = label(Panel2, QString(), exerciseFont, RedColour, 16, 8);

    edtEredm = new QLineEdit(QStringLiteral("0"), Panel2);
    edtEredm->setGeometry(0, 7, 73, 26);
    edtEredm->setFont(exerciseFont);
    setColours(edtEredm, StripColour, RedColour);
    edtEredm->setValidator(new AnswerValidator(edtEredm));
    edtEredm->installEventFilter(this);

    udEredm = new platform::TUpDown(Panel2);
    udEredm->setGeometry(0, 7, 15, 26);
    udEredm->SetAssociate(edtEredm);
    udEredm->SetRange(0, game::MaxAnswer);
    connect(udEredm, &platform::TUpDown::MouseUp, this, platform::Guard([this] { udEredmMouseUp(); }));

    Panel3 = panel(Panel2, StripColour, false);
    const QFont smallWhite = platform::DesignFont(13);
    spbUj = new QPushButton(QStringLiteral("Új számítás"), Panel3);
    spbUj->setGeometry(1, 7, 97, 28);
    spbUj->setFocusPolicy(Qt::NoFocus);
    connect(spbUj, &QPushButton::clicked, this, platform::Guard([this] { spbUjClick(); }));

    rbPlusszo = new QRadioButton(QStringLiteral("Összeadás"), Panel3);
    rbPlusszo->setGeometry(113, 5, 97, 17);
    rbKivon = new QRadioButton(QStringLiteral("Kivonás"), Panel3);
    rbKivon->setGeometry(113, 22, 81, 17);
    for (QRadioButton* radio : {rbPlusszo, rbKivon}) {
        radio->setFont(smallWhite);
        setColours(radio, QColor(), Qt::white);
    }
    rbPlusszo->setChecked(true);
    // The click event fires when a button becomes checked.
    connect(rbPlusszo, &QRadioButton::toggled, this, platform::Guard([this](bool on) {
                if (on)
                    rbPlusszoClick();
            }));
    connect(rbKivon, &QRadioButton::toggled, this, platform::Guard([this](bool on) {
                if (on)
                    rbKivonClick();
            }));

    Label7 = label(Panel3, QStringLiteral("Számolás"), smallWhite, Qt::white, 241, 12);

    cobMax = new QComboBox(Panel3);
    cobMax->setGeometry(305, 9, 81, 24);
    cobMax->setEditable(true);
    cobMax->setInsertPolicy(QComboBox::NoInsert);
    cobMax->setCompleter(nullptr);  // typing "1" must stay "1", not complete to "10-ig"
    cobMax->setMaxVisibleItems(20);
    cobMax->setFont(smallWhite);
    setColours(cobMax, StripColour, Qt::white);
    for (const char* entry : LimitEntries)
        cobMax->addItem(QString::fromUtf8(entry));
    cobMax->setCurrentIndex(0);
    // A pick from the list, or any edit of the text; never a change made by code.
    // A list that is disabled (during a jump) reports nothing, whatever happens to its field.
    connect(cobMax, &QComboBox::activated, this, platform::Guard([this](int) {
                if (cobMax->isEnabled())
                    cobMaxChange();
            }));
    connect(cobMax->lineEdit(), &QLineEdit::textEdited, this,
            platform::Guard([this](const QString& text) { limitTextEdited(text); }));
}

void TfrmPlusszo::buildScoreStrip()
{
    Panel1 = panel(this, StripColour, true);
    const QFont scoreFont = platform::DesignFont(13, true);
    lblOssz = label(Panel1, QString(), scoreFont, Qt::white, 16, 11);
    lblHelyes = label(Panel1, QString(), scoreFont, Qt::white, 184, 11);
    lblHelytelen = label(Panel1, QString(), scoreFont, Qt::white, 344, 11);
    spbNullaz = new QPushButton(QStringLiteral("Nullázás"), Panel1);
    spbNullaz->setGeometry(613, 7, 78, 28);
    spbNullaz->setFocusPolicy(Qt::NoFocus);
    connect(spbNullaz, &QPushButton::clicked, this, platform::Guard([this] { spbNullazClick(); }));
}

void TfrmPlusszo::buildTimers()
{
    tmrHullam = new QTimer(this);
    tmrHullam->setTimerType(Qt::PreciseTimer);
    tmrHullam->setInterval(10);
    connect(tmrHullam, &QTimer::timeout, this, platform::Guard([this] { tmrHullamTimer(); }));

    tmrFelho = new QTimer(this);
    tmrFelho->setInterval(100);
    connect(tmrFelho, &QTimer::timeout, this, platform::Guard([this] { tmrFelhoTimer(); }));

    tmrUgras = new QTimer(this);
    tmrUgras->setTimerType(Qt::PreciseTimer);
    tmrUgras->setInterval(game::FlightInterval);
    connect(tmrUgras, &QTimer::timeout, this, platform::Guard([this] { tmrUgrasTimer(); }));

    tmrHullam->start();
    tmrFelho->start();
}

void TfrmPlusszo::arrangeClientArea()
{
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, width(), menuHeight);
    const int clientHeight = height() - menuHeight;
    const int sceneHeight = clientHeight - 2 * StripHeight;

    Panel1->setGeometry(0, menuHeight + clientHeight - StripHeight, width(), StripHeight);
    Panel2->setGeometry(0, menuHeight + sceneHeight, width(), StripHeight);
    Panel3->setGeometry(width() - 1 - Panel3Width, 1, Panel3Width, StripHeight - 2);
    spbNullaz->move(width() - (DesignClientWidth - 613), 7);

    // The scene's bottom-anchored children keep their distance to its bottom edge,
    // and the water strip its distance to the right edge as well.
    const QSize previous = sceneSize_.isValid() ? sceneSize_ : pnlFo->size();
    pnlFo->setGeometry(0, menuHeight, width(), sceneHeight);
    const int dw = pnlFo->width() - previous.width();
    const int dh = pnlFo->height() - previous.height();
    for (QWidget* anchored : {static_cast<QWidget*>(pnlPart), static_cast<QWidget*>(pnlViz),
                              static_cast<QWidget*>(pnlHely1), static_cast<QWidget*>(pnlHely2),
                              static_cast<QWidget*>(imgEmber)})
        anchored->move(anchored->x(), anchored->y() + dh);
    pnlViz->resize(pnlViz->width() + dw, pnlViz->height());
    sceneSize_ = pnlFo->size();
}

void TfrmPlusszo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeClientArea();
    if (sceneReady_)
        platform::RunGuarded([this] { FormResize(); });
}

void TfrmPlusszo::FormCreate()
{
    FirstCloudTick = true;
    FacingRight = true;
    TotalJumps = CorrectCount = WrongCount = 0;
    JumpState = 0;
    Limit = 10;
    BuildWaveStrip();
    sceneReady_ = true;
    LoadSettings();
    arrangeClientArea();

    // Scene placement: shore and water on the bottom edge, islands level with the shore.
    pnlPart->move(pnlPart->x(), pnlFo->height() - pnlPart->height());
    pnlViz->move(pnlPart->width(), pnlFo->height() - pnlViz->height());
    pnlHely1->move(pnlHely1->x(), pnlPart->y());
    pnlHely2->move(pnlHely2->x(), pnlPart->y());

    for (platform::TImage* cloud : Clouds) {
        BlendWithSky(cloud);
        cloud->move(frameGeometry().width() * 10, cloud->y());  // parked until the first tick
        cloud->lower();  // after the loop the first cloud is in front of the others
    }
    cobMaxChange();
    ShowScore();
    NewExercise();
}

void TfrmPlusszo::NewExercise()
{
    const game::ExercisePair pair = game::DrawExercise(Limit);
    NumSmall = pair.small;
    NumLarge = pair.large;
    NumDiff = pair.diff;
    udEredm->SetPosition(0);
    udEredm->setEnabled(true);
    spbUj->setText(QStringLiteral("Ugorj!"));
    lblValasz->hide();
    tmrUgras->stop();
    udEredm->setEnabled(true);
    edtEredm->setEnabled(true);
    if (rbPlusszo->isChecked())
        SetupAddition();
    else
        SetupSubtraction();
    focusAnswerBox();
}

namespace {

void showSetup(TfrmPlusszo& w, const game::ExerciseSetup& setup)
{
    w.AddMode = setup.addMode;
    w.SpriteOffset = setup.spriteOffset;
    w.Expected = setup.expected;
    w.lblSzamol->setText(QString::fromStdString(setup.text));
    w.lblSzamol->adjustSize();
    w.edtEredm->move(w.lblSzamol->x() + w.lblSzamol->width() + 2, w.edtEredm->y());
    w.udEredm->move(w.edtEredm->x() + w.edtEredm->width(), w.udEredm->y());

    QFrame* fixedIsland = setup.addMode ? w.pnlHely1 : w.pnlHely2;
    QLabel* fixedLabel = setup.addMode ? w.lblHely1 : w.lblHely2;
    QFrame* movableIsland = setup.addMode ? w.pnlHely2 : w.pnlHely1;
    QLabel* movableLabel = setup.addMode ? w.lblHely2 : w.lblHely1;
    setColours(fixedIsland, Qt::black);
    setColours(fixedLabel, WaterColour, Qt::black);
    fixedLabel->setText(QString::number(setup.startNumber));
    fixedLabel->adjustSize();
    setColours(movableIsland, GreenColour);
    setColours(movableLabel, WaterColour, GreenColour);
    movableLabel->setText(QStringLiteral("0"));
    movableLabel->adjustSize();

    w.SetFacing(setup.facingRight);
    w.imgEmber->AssignPicture(w.img1->Picture());
    w.imgEmber->Refresh();
    w.LayoutScene();
    w.spbUj->setEnabled(true);
}

}  // namespace

void TfrmPlusszo::SetupAddition()
{
    showSetup(*this, game::SetupFor(game::ExercisePair{NumSmall, NumLarge, NumDiff}, true));
    nameAnswerBox();
}

void TfrmPlusszo::SetupSubtraction()
{
    showSetup(*this, game::SetupFor(game::ExercisePair{NumSmall, NumLarge, NumDiff}, false));
    nameAnswerBox();
}

void TfrmPlusszo::cobMaxChange()
{
    const std::int64_t typed = TextToInt(cobMax->currentText().toStdString());
    // A text outside 1..30000 (empty, no digits, 0, negative, too large) keeps
    // the limit in force: no exercise is drawn for it.
    if (!game::IsUsableLimit(typed))
        return;
    Limit = static_cast<std::int32_t>(typed);
    lblVeg->setText(QString::number(Limit));
    lblVeg->adjustSize();
    NewExercise();
}

void TfrmPlusszo::limitTextEdited(const QString& text)
{
    // A text of one's own selects no entry of the list (stored as -1); a text
    // edited back to an entry's selects that entry. The list then always agrees
    // with its text, so when the field loses the focus or takes Enter the combo
    // box finds nothing to select and reports no pick of its own: the edit has
    // already been reported, once.
    const int entry = cobMax->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (cobMax->currentIndex() != entry) {
        QLineEdit* edit = cobMax->lineEdit();
        const int cursor = edit->cursorPosition();
        const QSignalBlocker blocker(cobMax);
        cobMax->setCurrentIndex(entry);
        cobMax->setEditText(text);
        edit->setCursorPosition(cursor);
    }
    cobMaxChange();
}

void TfrmPlusszo::rbPlusszoClick()
{
    if (!AddMode)
        NewExercise();
}

void TfrmPlusszo::rbKivonClick()
{
    if (AddMode)
        NewExercise();
}

void TfrmPlusszo::spbNullazClick() { ResetScore(); }

void TfrmPlusszo::Nevjegy1Click()
{
    if (frmNevjegy != nullptr)
        frmNevjegy->exec();
}

void TfrmPlusszo::EvaluateAnswer()
{
    if (udEredm->Position() == Expected) {
        setColours(lblValasz, QColor(), YellowColour);
        lblValasz->setText(QStringLiteral("A válasz helyes!"));
        ++CorrectCount;
    } else {
        lblValasz->setText(QStringLiteral("A helyes válasz: ") + QString::number(Expected));
        setColours(lblValasz, QColor(), RedColour);
        ++WrongCount;
    }
    lblValasz->adjustSize();
    lblValasz->move((pnlFo->width() - lblValasz->width()) / 2, pnlHely1->y() - game::VerdictAboveIslands);
    lblValasz->show();
    ++TotalJumps;
    ShowScore();
}

void TfrmPlusszo::ShowScore()
{
    lblOssz->setText(QStringLiteral("Összes ugrás: ") + QString::number(TotalJumps));
    lblHelyes->setText(QStringLiteral("Helyes válasz: ") + QString::number(CorrectCount));
    lblHelytelen->setText(QStringLiteral("Helytelen válasz: ") + QString::number(WrongCount));
    for (QLabel* score : {lblOssz, lblHelyes, lblHelytelen})
        score->adjustSize();
}

void TfrmPlusszo::ResetScore()
{
    TotalJumps = CorrectCount = WrongCount = 0;
    ShowScore();
}

bool TfrmPlusszo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtEredm && event->type() == QEvent::KeyRelease) {
        platform::RunGuarded([this] { edtEredmKeyUp(); });
    } else if (watched == pnlHely1 || watched == pnlHely2) {
        auto* island = static_cast<QFrame*>(watched);
        const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            platform::RunGuarded([&] { pnlHely2MouseDown(island, mouse()->button(), mouse()->position().toPoint().x()); });
            return true;
        case QEvent::MouseMove:
            platform::RunGuarded([&] { pnlHely2MouseMove(island, mouse()->position().toPoint().x()); });
            return true;
        case QEvent::MouseButtonRelease:
            platform::RunGuarded([&] { pnlHely2MouseUp(island, mouse()->button()); });
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
