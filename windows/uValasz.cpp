/*
 * Puts one question at a time to the user and turns the way it ends into a modal result and a
 * one-character code. A request is first copied into the dialog by PrepareValasz, which also
 * starts the timers it needs; AskValasz then runs the dialog and reads the outcome. Button
 * handlers and the countdown tick write the code into Answer, while the plain time limit leaves it
 * alone. Deadline and CountdownPrefix are shared by the whole program rather than held per dialog,
 * so two dialogs cannot count down to different moments.
 */
#include "windows/uValasz.h"

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "windows/BitBtn.h"
#include "windows/FormLook.h"
#include "windows/ProgramText.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <cmath>

TfrmValasz* frmValasz = nullptr;
double Deadline = 0;
QString CountdownPrefix;

namespace {
constexpr int kClientWidth = 318;
constexpr int kClientHeight = 150;
constexpr int kButtonPanelHeight = 43;
constexpr int kCountdownHeight = 20;
constexpr double kSecondsPerDay = 24.0 * 60 * 60;
constexpr int kCountdownIntervalMs = 200;  // five steps a second
constexpr int kTimeLimitIntervalMs = 1;    // until a caller sets its own

QLabel* makeTextLabel(QWidget* parent, TColor colour)
{
    // The sample text stands until PrepareValasz replaces it, for the question and the countdown
    // label alike.
    auto* label = new QLabel(QStringLiteral("Szövegminta"), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(platform::DesignFont(16));
    look::SetTextColor(label, colour);
    return label;
}

TBitBtn* makeButton(TBitBtn::Kind kind, const QString& caption, QWidget* parent, const QRect& place)
{
    auto* button = new TBitBtn(kind, parent);
    button->setText(caption);
    button->setGeometry(place);
    return button;
}

// Calling an empty std::function throws, and a request leaves its three procedures empty by
// default, so the test is needed on every key press.
void callIfSet(const std::function<void()>& procedure)
{
    if (procedure)
        procedure();
}
}  // namespace

// Whole days come from the date and the fraction from the milliseconds since midnight: 1 January
// 1900 at 18:00 gives 2 + 64,800,000 / 86,400,000 = 2.75.
double ToDateTime(const QDate& date, const QTime& time)
{
    static const QDate kEpoch(1899, 12, 30);
    return static_cast<double>(kEpoch.daysTo(date)) + time.msecsSinceStartOfDay() / (kSecondsPerDay * 1000);
}

// Date and time are taken from a single reading of the clock; two readings around midnight could
// pair the old day with the new time and be a day out.
double DateTimeNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return ToDateTime(now.date(), now.time());
}

// A difference of 0.001 day is 86.4 seconds and gives 86. With less than half a second to go the
// result is already 0, although the deadline has not passed.
std::int64_t SecondsLeft(double deadline, double now)
{
    // llrint rounds in the default mode, ties to even; out of range it gives a
    // defined value instead of an undefined cast.
    return static_cast<std::int64_t>(std::llrint((deadline - now) * kSecondsPerDay));
}

// No space is put between prefix and number, so the prefix must bring its own: "A: " and 12 give
// "A: 12 mp".
QString CountdownText(const QString& prefix, std::int64_t seconds)
{
    return prefix + QString::number(seconds) + QStringLiteral(" mp");
}

TfrmValasz::TfrmValasz(QWidget* parent)
    // Esc presses "Mégsem" when it can be pressed; the window never closes by itself.
    : TSideWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, [this] { PressCancelButton(this); })
{
    setWindowTitle(QStringLiteral("Válasz"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(platform::DesignFont(13));
    look::SetBackground(this, clBtnFace);

    // The layout is stacked from the bottom: 150 - 43 puts the button panel at 107, 107 - 20 puts
    // the countdown at 87, and the question fills the space from 0 to 87.
    const int buttonsTop = kClientHeight - kButtonPanelHeight;
    const int countdownTop = buttonsTop - kCountdownHeight;

    pnlGombok = new QFrame(this);
    pnlGombok->setGeometry(0, buttonsTop, kClientWidth, kButtonPanelHeight);
    pnlGombok->setFrameStyle(QFrame::Panel | QFrame::Raised);

    lblKerdes = makeTextLabel(this, clWindowText);
    lblKerdes->setGeometry(0, 0, kClientWidth, countdownTop);

    bbtnMegsem = makeButton(TBitBtn::Kind::Cancel, QStringLiteral("Mégsem"), pnlGombok, QRect(208, 9, 89, 24));
    bbtnOk = makeButton(TBitBtn::Kind::OK, QStringLiteral("OK"), pnlGombok, QRect(21, 9, 81, 24));
    bbtnNem = makeButton(TBitBtn::Kind::No, QStringLiteral("Nem"), pnlGombok, QRect(114, 9, 82, 24));
    bbtnNem->setVisible(false);
    bbtn2 = makeButton(TBitBtn::Kind::Custom, QStringLiteral("bbtn2"), pnlGombok, QRect(21, 9, 81, 24));
    bbtn2->ModalResult = mrIgnore;
    bbtn2->setVisible(false);
    // Each call places its second widget after its first, so the calls must follow the chain from
    // front to back.
    setTabOrder(bbtnMegsem, bbtnOk);
    setTabOrder(bbtnOk, bbtnNem);
    setTabOrder(bbtnNem, bbtn2);

    // An action created with the group as its parent joins the group by itself, which is how
    // actions() finds all three further down.
    ActionList1 = new QActionGroup(this);
    ActionList1->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    Action1 = new QAction(ActionList1);
    Action1->setShortcut(QKeySequence(Qt::Key_F10));
    Action2 = new QAction(ActionList1);
    Action2->setShortcut(QKeySequence(Qt::Key_F9));
    Action3 = new QAction(ActionList1);
    Action3->setShortcut(QKeySequence(Qt::Key_F8));
    addActions(ActionList1->actions());  // the keys act while this window is active

    // Neither timer is started here; PrepareValasz starts them when the request asks for it.
    tmrIdo = new QTimer(this);
    tmrIdo->setInterval(kTimeLimitIntervalMs);
    tmrElorehoz = new QTimer(this);
    tmrElorehoz->setInterval(kCountdownIntervalMs);

    lblIdo = makeTextLabel(this, clRed);
    lblIdo->setGeometry(0, countdownTop, kClientWidth, kCountdownHeight);
    lblIdo->setVisible(false);

    connect(bbtnMegsem, &QPushButton::clicked, this, platform::Guard([this] { bbtnMegsemClick(); }));
    connect(bbtnOk, &QPushButton::clicked, this, platform::Guard([this] { bbtnOkClick(); }));
    connect(bbtnNem, &QPushButton::clicked, this, platform::Guard([this] { bbtnNemClick(); }));
    connect(bbtn2, &QPushButton::clicked, this, platform::Guard([this] { bbtn2Click(); }));
    connect(Action1, &QAction::triggered, this, platform::Guard([this] { Action1Execute(); }));
    connect(Action2, &QAction::triggered, this, platform::Guard([this] { Action2Execute(); }));
    connect(Action3, &QAction::triggered, this, platform::Guard([this] { Action3Execute(); }));
    connect(tmrIdo, &QTimer::timeout, this, platform::Guard([this] { tmrIdoTimer(); }));
    connect(tmrElorehoz, &QTimer::timeout, this, platform::Guard([this] { tmrElorehozTimer(); }));
}

// The constructor does not call this. It replaces the title set there and zeroes the shared
// Deadline, so during a visible countdown the next tick would take the time as up.
void TfrmValasz::FormCreate()
{
    setWindowTitle(platform::ApplicationTitle());
    // Qt paints every widget double-buffered already.
    Deadline = 0;
}

// Hiding the label matters as much as stopping the timer: the tick answers 'T' only while the
// label is visible, so a late one cannot overwrite a button's code.
void TfrmValasz::stopCountdown()
{
    tmrElorehoz->stop();
    lblIdo->setVisible(false);
}

void TfrmValasz::bbtnMegsemClick()
{
    stopCountdown();
    Answer = FirstProgramChar(bbtnMegsem->text());
}

void TfrmValasz::bbtnOkClick()
{
    stopCountdown();
    // isVisibleTo asks whether the button would show along with the dialog, so the choice does not
    // depend on the dialog being on screen.
    Answer = bbtn2->isVisibleTo(this) ? '3' : FirstProgramChar(bbtnOk->text());
}

void TfrmValasz::bbtnNemClick()
{
    stopCountdown();
    Answer = FirstProgramChar(bbtnNem->text());
}

// The code is fixed, whatever caption the request gave the button.
void TfrmValasz::bbtn2Click()
{
    stopCountdown();
    Answer = '2';
}

void TfrmValasz::Action1Execute() { callIfSet(F10Proc); }
void TfrmValasz::Action2Execute() { callIfSet(F9Proc); }
void TfrmValasz::Action3Execute() { callIfSet(F8Proc); }

// Both timers stop before the dialog ends, so neither can fire again for a question that is over.
void TfrmValasz::tmrIdoTimer()
{
    tmrIdo->stop();
    tmrElorehoz->stop();
    done(mrOk);
}

void TfrmValasz::tmrElorehozTimer()
{
    // One reading serves both the test and the text, so they cannot disagree within a tick.
    const double now = Now();
    // The comparison is strict: at exactly the deadline the label still shows 0, and a later tick
    // gives the answer.
    if (lblIdo->isVisibleTo(this) && now > Deadline) {
        tmrElorehoz->stop();
        Answer = 'T';
        done(mrOk);
        lblIdo->setVisible(false);
        Deadline = 0;
        return;
    }
    lblIdo->setText(CountdownText(CountdownPrefix, SecondsLeft(Deadline, now)));
    // Brings the dialog back to the front on every tick, and repaint draws the new number at once
    // instead of waiting for the event loop.
    raise();
    repaint();
}

void PrepareValasz(TfrmValasz& dialog, const ValaszRequest& request)
{
    dialog.lblKerdes->setText(request.question);
    // The caption is more than a label, since three of the handlers take their code from it:
    // "Igen" on the OK button answers 'I' while the second button is hidden.
    const auto setButton = [](TBitBtn* button, const QString& caption, bool shown) {
        button->setText(caption);
        button->setVisible(shown);
    };
    setButton(dialog.bbtnMegsem, request.cancelCaption, request.showCancel);
    setButton(dialog.bbtnOk, request.okCaption, request.showOk);
    setButton(dialog.bbtnNem, request.noCaption, request.showNo);
    setButton(dialog.bbtn2, request.secondCaption, request.showSecond);

    dialog.lblIdo->setVisible(request.countdown);
    dialog.tmrElorehoz->stop();
    // Without a countdown the shared deadline and prefix stay as they were. With one, a deadline
    // already past, such as the default 0, answers 'T' on the first tick, about 200 ms after the
    // start.
    if (request.countdown) {
        Deadline = request.deadline;
        CountdownPrefix = request.countdownPrefix;
        // Clears the seconds left from an earlier question, which would otherwise show until the
        // first tick.
        dialog.lblIdo->setText(QString());
        dialog.tmrElorehoz->start();
    }
    dialog.tmrIdo->stop();
    // Zero or a negative value means no limit. A limit may run beside a countdown, and whichever
    // ends first decides the outcome.
    if (request.timeLimitMs > 0) {
        dialog.tmrIdo->setInterval(request.timeLimitMs);
        dialog.tmrIdo->start();
    }
    dialog.F8Proc = request.onF8;
    dialog.F9Proc = request.onF9;
    dialog.F10Proc = request.onF10;
}

ValaszReply AskValasz(TfrmValasz& dialog, const ValaszRequest& request)
{
    PrepareValasz(dialog, request);
    const int modalResult = dialog.exec();
    // A time limit that did not fire must not end the next showing.
    dialog.tmrIdo->stop();
    // PrepareValasz does not clear Answer, so after a time limit this can still be the code of an
    // earlier question.
    return ValaszReply{modalResult, dialog.Answer};
}
