#include "windows/uValasz.h"

#include "platform/Application.h"
#include "windows/BitBtn.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
constexpr double kSecond = 1.0 / (24 * 60 * 60);

void sendKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Dialogs as created at start-up, each with a countdown running towards a
// deadline ten seconds ahead of a clock the test controls.
class ValaszTest : public ::testing::Test {
protected:
    void SetUp() override { prepare(dialog); }
    void TearDown() override
    {
        Deadline = 0;
        CountdownPrefix.clear();
    }
    void prepare(TfrmValasz& d)
    {
        d.FormCreate();
        d.Now = [this] { return now; };
        Deadline = now + 10 * kSecond;
        d.lblIdo->setVisible(true);
        d.tmrElorehoz->start();
    }

    double now = 0;
    TfrmValasz dialog;
};
}  // namespace

// Each way of ending the dialog gives its answer code and modal result; the
// buttons and the time-out also stop the countdown and hide its label.
TEST_F(ValaszTest, eachEndingGivesItsAnswerAndModalResult)
{
    struct Case {
        const char* name;
        std::function<void(TfrmValasz&)> act;
        char answer;
        int modalResult;
    };
    const Case cases[] = {
        {"Mégsem", [](TfrmValasz& d) { d.bbtnMegsem->click(); }, 'M', mrCancel},
        {"Esc", [](TfrmValasz& d) { sendKey(&d, Qt::Key_Escape); }, 'M', mrCancel},
        {"OK alone", [](TfrmValasz& d) { d.bbtnOk->click(); }, 'O', mrOk},
        {"OK beside bbtn2", [](TfrmValasz& d) { d.bbtn2->setVisible(true); d.bbtnOk->click(); }, '3', mrOk},
        {"Nem", [](TfrmValasz& d) { d.bbtnNem->setVisible(true); d.bbtnNem->click(); }, 'N', mrNo},
        {"bbtn2", [](TfrmValasz& d) { d.bbtn2->setVisible(true); d.bbtn2->click(); }, '2', mrIgnore},
        {"Hungarian caption", [](TfrmValasz& d) { d.bbtnNem->setText(QStringLiteral("Őt")); d.bbtnNem->click(); },
         '\xD5', mrNo},
        {"empty caption", [](TfrmValasz& d) { d.bbtnOk->setText(QString()); d.bbtnOk->click(); }, '\0', mrOk},
        {"time-out", [](TfrmValasz& d) { Deadline = 0; d.Now = DateTimeNow; d.tmrElorehozTimer(); }, 'T', mrOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmValasz fresh;
        prepare(fresh);
        fresh.Answer = 'x';

        c.act(fresh);

        EXPECT_EQ(fresh.Answer, c.answer);
        EXPECT_EQ(fresh.result(), c.modalResult);
        EXPECT_FALSE(fresh.tmrElorehoz->isActive());
        EXPECT_FALSE(fresh.lblIdo->isVisibleTo(&fresh));
    }
    EXPECT_EQ(Deadline, 0.0);  // the time-out clears the deadline
}

// A tick of the time limit ends the dialog with mrOk and leaves Answer alone.
TEST_F(ValaszTest, timeLimitEndsWithOkAndKeepsTheAnswer)
{
    dialog.Answer = 'N';
    dialog.tmrIdo->start();
    dialog.tmrIdoTimer();
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.Answer, 'N');
    EXPECT_FALSE(dialog.tmrIdo->isActive());
    EXPECT_FALSE(dialog.tmrElorehoz->isActive());
}

// Esc with "Mégsem" hidden has no button to press: nothing happens.
TEST_F(ValaszTest, escWithoutCancelButtonDoesNothing)
{
    dialog.Answer = 'x';
    dialog.bbtnMegsem->setVisible(false);
    sendKey(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), mrNone);
    EXPECT_EQ(dialog.Answer, 'x');
}

// Each countdown step shows the seconds left, halves rounded to even; only a
// visible label lets a passed deadline end the dialog, and only strictly after it.
TEST_F(ValaszTest, countdownStepShowsRoundedSecondsUntilTheDeadlinePasses)
{
    struct Case {
        bool labelShown;
        double secondsLeft;
        const char* text;
    };
    const Case cases[] = {
        {true, 2.5, "Hátra: 2 mp"},
        {true, 3.5, "Hátra: 4 mp"},
        {true, 0.0, "Hátra: 0 mp"},
        {false, -3.0, "Hátra: -3 mp"},  // hidden: counts on below zero
    };
    CountdownPrefix = QStringLiteral("Hátra: ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialog.Answer = 'x';
        dialog.lblIdo->setVisible(c.labelShown);
        Deadline = now + c.secondsLeft * kSecond;

        dialog.tmrElorehozTimer();

        EXPECT_EQ(dialog.lblIdo->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(dialog.result(), mrNone);
        EXPECT_EQ(dialog.Answer, 'x');
        EXPECT_TRUE(dialog.tmrElorehoz->isActive());
    }
}

// F10, F9 and F8 run the procedure set for them, and do nothing while unset.
TEST_F(ValaszTest, functionKeysRunTheirProceduresWhileTheDialogIsActive)
{
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &dialog);

    for (const int key : {Qt::Key_F8, Qt::Key_F9, Qt::Key_F10})
        sendKey(&dialog, key);  // unset: nothing, no error

    QString calls;
    dialog.F8Proc = [&] { calls += "8"; };
    dialog.F9Proc = [&] { calls += "9"; };
    dialog.F10Proc = [&] { calls += "10,"; };
    sendKey(&dialog, Qt::Key_F10);
    sendKey(&dialog, Qt::Key_F8);
    sendKey(&dialog, Qt::Key_F9);
    EXPECT_EQ(calls, QStringLiteral("10,89"));
    EXPECT_EQ(dialog.result(), mrNone);
    dialog.hide();
}

// Creation: the application's title as caption, the deadline cleared, no
// answer yet, and the question above the countdown above the buttons.
TEST(ValaszCreation, creationTakesTheApplicationTitleAndClearsTheDeadline)
{
    platform::Application application;
    application.SetTitle(QStringLiteral("Kavrin Plusszo"));
    Deadline = 12.5;
    TfrmValasz dialog;
    dialog.FormCreate();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kavrin Plusszo"));
    EXPECT_EQ(Deadline, 0.0);
    EXPECT_EQ(dialog.Answer, '\0');
    EXPECT_EQ(dialog.lblKerdes->geometry(), QRect(0, 0, 318, 87));
    EXPECT_EQ(dialog.lblIdo->geometry(), QRect(0, 87, 318, 20));
    EXPECT_EQ(dialog.bbtnOk->ModalResult, mrOk);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

// Date-times count days since 30 December 1899, the time of day as the fraction.
TEST(ValaszClock, dateTimeCountsDaysFromTheEndOf1899)
{
    EXPECT_EQ(ToDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0);
    EXPECT_EQ(ToDateTime(QDate(2000, 1, 1), QTime(12, 0)), 36526.5);
}

// A caller prepares, shows and reads the dialog in one call; every setting is
// made afresh, and the answer survives a showing that does not write it.
TEST(ValaszAsk, askReportsTheButtonAndTheTimeLimitKeepsTheLastAnswer)
{
    TfrmValasz dialog;
    dialog.FormCreate();
    ValaszRequest request;
    request.question = QStringLiteral("Mentsem?");
    request.showSecond = true;
    QTimer::singleShot(0, &dialog, [&] { dialog.bbtn2->click(); });
    ValaszReply reply = AskValasz(dialog, request);
    EXPECT_EQ(reply.modalResult, mrIgnore);
    EXPECT_EQ(reply.answer, '2');
    EXPECT_EQ(dialog.lblKerdes->text(), QStringLiteral("Mentsem?"));

    ValaszRequest timed;
    timed.timeLimitMs = 1;
    reply = AskValasz(dialog, timed);
    EXPECT_EQ(reply.modalResult, mrOk);
    EXPECT_EQ(reply.answer, '2');
    EXPECT_FALSE(dialog.bbtn2->isVisibleTo(&dialog));
}
