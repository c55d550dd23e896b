// The answer dialog: a question with up to four buttons, an optional countdown
// that answers by itself when the time is up, and caller procedures on F8, F9
// and F10. The pressed button is reported as a one-character code in Answer
// beside the modal result.
#pragma once

#include "windows/SideWindow.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QTimer;
class TBitBtn;

// When the countdown ends: days since 30 December 1899, local time, the time
// of day as the fraction. 0 at start. Shared by every user of the dialog.
extern double Deadline;
// The text shown before the number of seconds left; empty at start.
extern QString CountdownPrefix;

// A local date and time as days since 30 December 1899.
double ToDateTime(const QDate& date, const QTime& time);
// The local date and time now, in the same measure.
double DateTimeNow();
// Whole seconds from now to the deadline, halves going to the even neighbour
// (2.5 gives 2, 3.5 gives 4); negative once the deadline has passed.
std::int64_t SecondsLeft(double deadline, double now);
// The countdown's text: the prefix, the seconds, " mp".
QString CountdownText(const QString& prefix, std::int64_t seconds);

class TfrmValasz : public TSideWindow {
    Q_OBJECT
public:
    explicit TfrmValasz(QWidget* parent = nullptr);

    // Event handlers
    void FormCreate();
    void bbtnMegsemClick();
    void bbtnOkClick();
    void bbtnNemClick();
    void bbtn2Click();
    void Action1Execute();  // F10
    void Action2Execute();  // F9
    void Action3Execute();  // F8
    void tmrIdoTimer();
    void tmrElorehozTimer();

    QFrame* pnlGombok = nullptr;
    QLabel* lblKerdes = nullptr;
    TBitBtn* bbtnMegsem = nullptr;
    TBitBtn* bbtnOk = nullptr;
    TBitBtn* bbtnNem = nullptr;
    TBitBtn* bbtn2 = nullptr;
    QActionGroup* ActionList1 = nullptr;
    QAction* Action1 = nullptr;
    QAction* Action2 = nullptr;
    QTimer* tmrIdo = nullptr;
    QAction* Action3 = nullptr;
    QTimer* tmrElorehoz = nullptr;
    QLabel* lblIdo = nullptr;

    // The pressed button's code (code page 1250); kept until written again.
    // A button with an empty caption answers '\0'.
    char Answer = 0;
    // Run on F8, F9 and F10 while the dialog is active; unset ones are skipped.
    std::function<void()> F8Proc;
    std::function<void()> F9Proc;
    std::function<void()> F10Proc;

    // The clock the countdown reads (tests put their own here).
    std::function<double()> Now = DateTimeNow;

private:
    void stopCountdown();
};

extern TfrmValasz* frmValasz;

// One question put to the dialog. The captions must not be empty for buttons
// that are shown: their first character is the answer.
struct ValaszRequest {
    QString question;
    QString cancelCaption = QStringLiteral("Mégsem");
    bool showCancel = true;
    QString okCaption = QStringLiteral("OK");
    bool showOk = true;
    QString noCaption = QStringLiteral("Nem");
    bool showNo = false;
    QString secondCaption = QStringLiteral("bbtn2");
    bool showSecond = false;    // while shown, OK answers '3' and this button '2'
    bool countdown = false;     // count down to deadline and answer 'T' then
    double deadline = 0;
    QString countdownPrefix;
    int timeLimitMs = 0;        // > 0: end with mrOk after this long, Answer unchanged
    std::function<void()> onF8;
    std::function<void()> onF9;
    std::function<void()> onF10;
};

struct ValaszReply {
    int modalResult = 0;
    char answer = 0;
};

// Sets the dialog up for the request: the question, the buttons, the
// countdown or time limit and the hooks. Every setting is made afresh, so
// nothing is left over from an earlier question.
void PrepareValasz(TfrmValasz& dialog, const ValaszRequest& request);

// Prepares the dialog, shows it modally and reports how it ended.
ValaszReply AskValasz(TfrmValasz& dialog, const ValaszRequest& request);
