// The main window built and wired: its menu, scene, control and score strips,
// timers and the number pad, each control connected to its handler; the
// window's layout at every size, and its names for a screen reader.
#include "game/uPlusszo.h"

#include "game/ColourWidgets.h"
#include "game/MenuBarKeys.h"
#include "game/core/GameConstants.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Journal.h"
#include "platform/Sound.h"
#include "platform/TouchPanel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QShortcut>

TfrmPlusszo* frmPlusszo = nullptr;

namespace {

// A plain QWidget that is a top-level window reports itself as a client area;
// the main window is a window, named by its title.
QAccessibleInterface* mainWindowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TfrmPlusszo") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

constexpr int DesignClientWidth = 705;     // px, below the menu bar
constexpr int DesignClientHeight = 453;
constexpr int StripHeight = 41;            // px, each of the two strips
constexpr int Panel3Width = 398;

}  // namespace

TfrmPlusszo::TfrmPlusszo(QWidget* parent) : QWidget(parent)
{
    QAccessible::installFactory(mainWindowAccessible);  // once: installing again changes nothing
    setObjectName(QStringLiteral("frmPlusszo"));
    setWindowTitle(QStringLiteral("Kavrin Plusszo"));
    setWindowIcon(platform::PngIcon(QStringLiteral(":/assets/plusszo.png")));
    setFont(platform::DesignFont(13));
    setMinimumSize(620, 420);

    buildMenu();
    pnlFo = new TSceneView(state_, this);
    connect(pnlFo, &TSceneView::IslandPressed, this, platform::Guard([this](int island, Qt::MouseButton button, int x) {
                pnlHely2MouseDown(island, button, x);
            }));
    connect(pnlFo, &TSceneView::IslandMoved, this,
            platform::Guard([this](int island, int x) { pnlHely2MouseMove(island, x); }));
    connect(pnlFo, &TSceneView::IslandReleased, this, platform::Guard([this](int island, Qt::MouseButton button) {
                pnlHely2MouseUp(island, button);
            }));
    buildControlStrip();
    buildScoreStrip();
    buildTimers();

    const int menuHeight = MainMenu1->sizeHint().height();
    resize(DesignClientWidth, DesignClientHeight + menuHeight);
    move(100, 100);
    arrangeClientArea();
    watchSessionEnd();
    nameControls();
    connectTouchPanel();
}

TfrmPlusszo::~TfrmPlusszo() = default;

void TfrmPlusszo::buildMenu()
{
    MainMenu1 = new QMenuBar(this);
    ShowMenuKeyboardSelection(MainMenu1);
    Sg1 = MainMenu1->addAction(QStringLiteral("Súgó"));
    Vsrls1 = MainMenu1->addAction(QStringLiteral("Vásárlás"));
    Nevjegy1 = MainMenu1->addAction(QStringLiteral("Névjegy"));
    connect(Sg1, &QAction::triggered, this, platform::Guard([this] { Sg1Click(); }));
    connect(Vsrls1, &QAction::triggered, this, platform::Guard([this] { Vsrls1Click(); }));
    connect(Nevjegy1, &QAction::triggered, this, platform::Guard([this] { Nevjegy1Click(); }));
    // The sound's switch, checked while the game is heard.
    Hang1 = MainMenu1->addAction(QStringLiteral("Hang"));
    Hang1->setCheckable(true);
    Hang1->setChecked(soundOn_);
    connect(Hang1, &QAction::toggled, this, platform::Guard([this](bool on) { Hang1Click(on); }));
    // The results window, and the switch that brings the missed exercises back.
    Eredmenyek1 = MainMenu1->addAction(QStringLiteral("Eredmények"));
    connect(Eredmenyek1, &QAction::triggered, this, platform::Guard([this] { Eredmenyek1Click(); }));
    Gyakorol1 = MainMenu1->addAction(QStringLiteral("Gyakorold a hibákat"));
    Gyakorol1->setCheckable(true);
    connect(Gyakorol1, &QAction::toggled, this, platform::Guard([this](bool on) { Gyakorol1Click(on); }));
    // F2 says the exercise again (a key no browser takes for itself).
    auto* sayAgain = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(sayAgain, &QShortcut::activated, this, platform::Guard([this] { SayExerciseAgain(); }));
}

void TfrmPlusszo::buildControlStrip()
{
    Panel2 = ColourPanel(this, StripColour, QRect(), true);
    const QFont exerciseFont = platform::DesignFont(19, true);
    lblSzamol = ColourLabel(Panel2, QString(), exerciseFont, clRed, 16, 8);

    edtEredm = new QLineEdit(QStringLiteral("0"), Panel2);
    edtEredm->setGeometry(0, 7, 73, 26);
    edtEredm->setFont(exerciseFont);
    SetColours(edtEredm, StripColour, clRed);
    edtEredm->setValidator(new AnswerValidator(edtEredm));

    udEredm = new platform::TUpDown(Panel2);
    udEredm->setGeometry(0, 7, 15, 26);
    udEredm->SetAssociate(edtEredm);
    // Watched after the up-down, so that the window sees the Up and Down keys
    // that step the answer before the up-down takes them.
    watchAnswerKeys();
    // The arrows and the Up and Down keys step the answer.
    connect(udEredm, &platform::TUpDown::Stepped, this,
            platform::Guard([this](int direction) { udEredmClick(direction); }));
    connect(udEredm, &platform::TUpDown::MouseUp, this, platform::Guard([this] { udEredmMouseUp(); }));

    Panel3 = ColourPanel(Panel2, StripColour, QRect());
    const QFont smallWhite = platform::DesignFont(13);
    spbUj = new QPushButton(QStringLiteral("Új számítás"), Panel3);
    spbUj->setGeometry(1, 7, 97, 28);
    spbUj->setFocusPolicy(Qt::NoFocus);
    connect(spbUj, &QPushButton::clicked, this, platform::Guard([this] { spbUjClick(); }));

    rbPlusszo = new QRadioButton(QStringLiteral("Összeadás"), Panel3);
    rbPlusszo->setGeometry(113, 5, 97, 17);
    rbKivon = new QRadioButton(QStringLiteral("Kivonás"), Panel3);
    rbKivon->setGeometry(113, 22, 81, 17);
    // A click on an operation never takes the keyboard from the answer, not
    // even for the moment between the mouse's press and its release: keys that
    // arrive meanwhile (typed digits, Enter for the jump) still reach the
    // answer. Tab still reaches the buttons.
    for (QRadioButton* radio : {rbPlusszo, rbKivon}) {
        radio->setFont(smallWhite);
        SetColours(radio, std::nullopt, clWhite);
        radio->setFocusPolicy(Qt::TabFocus);
    }
    rbPlusszo->setChecked(true);
    // The click event fires when a button becomes checked; the state checks
    // them itself without a click.
    connect(rbPlusszo, &QRadioButton::toggled, this, platform::Guard([this](bool on) {
                if (on)
                    rbPlusszoClick();
            }));
    connect(rbKivon, &QRadioButton::toggled, this, platform::Guard([this](bool on) {
                if (on)
                    rbKivonClick();
            }));
    // A click on an operation leaves the keyboard with the answer, not on the
    // button, where digits and Enter would do nothing.
    for (QRadioButton* radio : {rbPlusszo, rbKivon})
        connect(radio, &QRadioButton::clicked, this, [this] { takeAnswerFocus(); });

    Label7 = ColourLabel(Panel3, QStringLiteral("Számolás"), smallWhite, clWhite, 241, 12);

    cobMax = new QComboBox(Panel3);
    cobMax->setGeometry(305, 9, 81, 24);
    cobMax->setEditable(true);
    cobMax->setInsertPolicy(QComboBox::NoInsert);
    cobMax->setCompleter(nullptr);  // typing "1" must stay "1", not complete to "10-ig"
    cobMax->setMaxVisibleItems(20);
    cobMax->setFont(smallWhite);
    SetColours(cobMax, StripColour, clWhite);
    for (const std::int32_t entry : game::LimitEntries)
        cobMax->addItem(QString::fromStdString(game::LimitCaption(entry)));
    cobMax->setCurrentIndex(0);
    // A pick from the list, or any edit of the text; never a change made by code.
    // A list that is disabled (during a jump) reports nothing, whatever happens to its field.
    connect(cobMax, &QComboBox::activated, this, platform::Guard([this](int entry) {
                if (!state_.Flying())
                    limitPicked(entry);
            }));
    connect(cobMax->lineEdit(), &QLineEdit::textEdited, this,
            platform::Guard([this](const QString& text) { limitTextEdited(text); }));
    // Once the list closes, the keyboard goes back to the answer: Up and Down
    // would otherwise go on changing the limit, and drawing new exercises, in
    // a field that does not look as if it had the keyboard.
    cobMax->view()->window()->installEventFilter(this);
}

void TfrmPlusszo::buildScoreStrip()
{
    Panel1 = ColourPanel(this, StripColour, QRect(), true);
    const QFont scoreFont = platform::DesignFont(13, true);
    lblOssz = ColourLabel(Panel1, QString(), scoreFont, clWhite, 16, 11);
    lblHelyes = ColourLabel(Panel1, QString(), scoreFont, clWhite, 184, 11);
    lblHelytelen = ColourLabel(Panel1, QString(), scoreFont, clWhite, 344, 11);
    spbNullaz = new QPushButton(QStringLiteral("Nullázás"), Panel1);
    spbNullaz->setGeometry(613, 7, 78, 28);
    spbNullaz->setFocusPolicy(Qt::NoFocus);
    connect(spbNullaz, &QPushButton::clicked, this, platform::Guard([this] { spbNullazClick(); }));
}

void TfrmPlusszo::buildTimers()
{
    // Clock timers: late wake-ups run the steps they owe, so the scenery and
    // the jump keep their speed on a slow device.
    tmrHullam = new platform::ClockTimer(this);
    tmrHullam->setInterval(10);
    connect(tmrHullam, &platform::ClockTimer::timeout, this, platform::Guard([this] { tmrHullamTimer(); }));

    tmrFelho = new platform::ClockTimer(this);
    tmrFelho->setInterval(100);
    connect(tmrFelho, &platform::ClockTimer::timeout, this, platform::Guard([this] { tmrFelhoTimer(); }));

    tmrUgras = new platform::ClockTimer(this);
    tmrUgras->setInterval(game::FlightInterval);
    connect(tmrUgras, &platform::ClockTimer::timeout, this, platform::Guard([this] { tmrUgrasTimer(); }));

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

    // The scene's pieces keep their distance to its bottom edge, the water
    // strip to its right edge as well: the state places them for the new size.
    pnlFo->setGeometry(0, menuHeight, width(), sceneHeight);
}

void TfrmPlusszo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeClientArea();
    platform::RunGuarded([this] { FormResize(); });
}

// Buttons, radio buttons, labels and menu items are named by their captions;
// these controls have none of their own.
void TfrmPlusszo::nameControls()
{
    MainMenu1->setAccessibleName(QStringLiteral("Menü"));
    udEredm->setAccessibleName(QStringLiteral("Válasz léptetése"));
    // The limit list itself is read as its value, labelled by "Számolás"; its
    // text field says what it holds.
    cobMax->setAccessibleName(QStringLiteral("Számolás határa"));
    cobMax->lineEdit()->setAccessibleName(QStringLiteral("Számolás határa"));
    Label7->setBuddy(cobMax);
    nameAnswerBox();
}

void TfrmPlusszo::FormResize()
{
    state_.SetSceneSize({pnlFo->width(), pnlFo->height()});
    Refresh();
}

void TfrmPlusszo::connectTouchPanel()
{
    touchPanel_ = new platform::TouchPanel(this);
    using platform::Guard;
    connect(touchPanel_, &platform::TouchPanel::DigitPressed, this,
            Guard([this](int digit) { typeOnAnswer(Qt::Key_0 + digit, QString::number(digit)); }));
    connect(touchPanel_, &platform::TouchPanel::ErasePressed, this,
            Guard([this] { typeOnAnswer(Qt::Key_Backspace, QString()); }));
    connect(touchPanel_, &platform::TouchPanel::JumpPressed, this, Guard([this] {
                if (!state_.Flying())
                    spbUj->click();
            }));
    // A pick the game refuses (during a jump) may still stand on the pad as
    // pressed: the pad is shown the state again whatever came of it.
    connect(touchPanel_, &platform::TouchPanel::OperationChosen, this, Guard([this](bool addition) {
                shown_.touchPanel.reset();
                if (!state_.Flying())
                    operationPicked(addition);
                Refresh();
            }));
    connect(touchPanel_, &platform::TouchPanel::LimitChosen, this, Guard([this](int entry) {
                shown_.touchPanel.reset();
                if (!state_.Flying())
                    limitPicked(entry);
                Refresh();
            }));
    connect(touchPanel_, &platform::TouchPanel::CommandPressed, this, Guard([this](platform::TouchPanel::Command command) {
                switch (command) {
                case platform::TouchPanel::Command::Help: Sg1->trigger(); break;
                case platform::TouchPanel::Command::Buy: Vsrls1->trigger(); break;
                case platform::TouchPanel::Command::About: Nevjegy1->trigger(); break;
                case platform::TouchPanel::Command::ResetScore: spbNullaz->click(); break;
                case platform::TouchPanel::Command::SayAgain: SayExerciseAgain(); break;
                case platform::TouchPanel::Command::Results: Eredmenyek1->trigger(); break;
                }
            }));
}
