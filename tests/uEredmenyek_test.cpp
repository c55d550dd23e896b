// The results window with a journal of the test's own: filled from the text
// whenever it arrives (at once, or later as the browser's storage answers),
// an answer to an earlier opening dropped, the journal's trouble told with
// its place, and the journal cleared only after a yes.
#include "windows/uEredmenyek.h"

#include "platform/Application.h"
#include "platform/Journal.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Hands the text over only when the test says, as the browser's storage does.
class LateJournal : public platform::Journal {
public:
    std::string text;
    QString problem;
    std::vector<std::function<void(std::string)>> waiting;
    int cleared = 0;

    void Append(const std::string&, const std::string&) override {}
    void ReadAll(std::function<void(std::string)> done) override { waiting.push_back(std::move(done)); }
    void Clear() override
    {
        ++cleared;
        text.clear();
    }
    QString Place() const override { return QStringLiteral("/home/anna/.config/plusszo/plusszo-naplo.csv"); }
    QString Problem() const override { return problem; }
    bool HandOver() override { return true; }

    void answer(std::size_t which) { waiting.at(which)(text); }
};

const std::string Journal = "\xEF\xBB\xBF" "Időpont,Művelet,Első szám,Második szám,Határ,Válasz,Eredmény,Hogyan,Másodperc\n"
                            "2027-01-04T20:51:07,összeadás,7,3,10,9,hibás,gépelés,4\n"
                            "2027-01-04T20:52:10,kivonás,10,3,10,7,helyes,számgombok,2\n";

class EredmenyekTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Today = [] { return QDate(2027, 1, 4); };
        journal.text = Journal;
    }
    void TearDown() override { platform::SetQuestionPresenter({}); }

    void open()
    {
        // ShowResults waits while the window is open: it closes at once.
        QMetaObject::invokeMethod(&window, [this] { window.close(); }, Qt::QueuedConnection);
        window.ShowResults(&journal, false);
    }

    std::vector<QString> missedTexts() const
    {
        std::vector<QString> texts;
        for (QLabel* label : window.findChildren<QLabel*>())
            if (!label->accessibleDescription().isEmpty())
                texts.push_back(label->text());
        return texts;
    }

    LateJournal journal;
    TfrmEredmenyek window;
};

TEST_F(EredmenyekTest, FillsItselfWhenTheTextArrivesAndDropsAnEarlierOpeningsAnswer)
{
    open();
    ASSERT_EQ(journal.waiting.size(), 1u);
    EXPECT_EQ(window.lblJumps->text(), QStringLiteral("Összesen 0 ugrás")) << "nothing until the text arrives";
    open();
    journal.answer(0);  // the first opening's answer comes after the second opening
    EXPECT_EQ(window.lblJumps->text(), QStringLiteral("Összesen 0 ugrás"));
    journal.answer(1);
    EXPECT_EQ(window.lblJumps->text(), QStringLiteral("Összesen 2 ugrás"));
    EXPECT_EQ(window.lblToday->accessibleName(), QStringLiteral("Ma: 1 helyes, 1 hibás"));
    EXPECT_EQ(missedTexts(), std::vector<QString>{QStringLiteral("7+3")});
    EXPECT_FALSE(window.lblNoMissed->isVisibleTo(&window));
    EXPECT_FALSE(window.lblProblem->isVisibleTo(&window));
}

TEST_F(EredmenyekTest, SaysOnceThatTheJournalCannotBeKeptAndWhereItTried)
{
    journal.problem = QStringLiteral("nincs hely a lemezen");
    open();
    journal.answer(0);
    ASSERT_TRUE(window.lblProblem->isVisibleTo(&window));
    EXPECT_TRUE(window.lblProblem->text().contains(QStringLiteral("nincs hely a lemezen")));
    EXPECT_TRUE(window.lblProblem->text().contains(journal.Place()));
}

TEST_F(EredmenyekTest, ClearsTheJournalOnlyAfterAYes)
{
    open();
    journal.answer(0);
    for (const bool yes : {false, true}) {
        QString asked;
        platform::SetQuestionPresenter([&](const QString&, const QString& text) {
            asked = text;
            return yes;
        });
        window.btnTorol->click();
        EXPECT_FALSE(asked.isEmpty());
        EXPECT_EQ(journal.cleared, yes ? 1 : 0);
    }
    // Read again after the clear: empty now.
    ASSERT_EQ(journal.waiting.size(), 2u);
    journal.answer(1);
    EXPECT_EQ(window.lblJumps->text(), QStringLiteral("Összesen 0 ugrás"));
    EXPECT_TRUE(window.lblNoMissed->isVisibleTo(&window));
}

}  // namespace
