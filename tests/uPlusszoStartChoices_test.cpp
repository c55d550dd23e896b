// What a start asks for (a teacher's link, a remembered operation) is applied
// over the settings: the operation and the limit, an entry picked by its
// number or a number of one's own typed in; the child's choice of operation
// is handed on for the next start, and each change of the operation or the
// limit as the choice in force.
#include "game/uPlusszo.h"

#include "common/ProgramEnvironment.h"
#include "game/core/RandomRange.h"
#include "platform/StartChoices.h"
#include "tests/MainWindowTestAccess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class FakeStartChoices final : public platform::StartChoices {
public:
    platform::StartRequest asked;
    std::vector<platform::StartOperation> remembered;
    std::vector<platform::StartRequest> shown;

    platform::StartRequest Asked() override { return asked; }
    void RememberOperation(platform::StartOperation operation) override { remembered.push_back(operation); }
    void ShowChoice(platform::StartOperation operation, std::int32_t limit) override
    {
        shown.push_back({operation, limit});
    }
};

class StartChoicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        SetProgramEnvironment((folder.path() + "/plusszo.ini").toStdString(), (folder.path() + "/").toStdString());
        ProgramRandom().Seed(42);
        platform::SetStartChoices(&choices);
    }

    void TearDown() override
    {
        window.reset();
        platform::SetStartChoices(nullptr);
    }

    void start(const char* settings = "")
    {
        QFile file(folder.path() + "/plusszo.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings);
        file.close();
        window = std::make_unique<TfrmPlusszo>();
        window->FormCreate();
    }

    QTemporaryDir folder;
    FakeStartChoices choices;
    MainWindowTestAccess ui() const { return MainWindowTestAccess(*window); }

    std::unique_ptr<TfrmPlusszo> window;
};

}  // namespace

TEST_F(StartChoicesTest, TheAskedOperationAndLimitOverrideTheSettings)
{
    using platform::StartOperation;
    struct Case {
        platform::StartRequest asked;
        bool addition;
        int index;        // of the limit list; -1: a number of one's own
        const char* text;
        std::int32_t limit;
    };
    // The settings chose "100-ig"; each case asks for something over it.
    const Case cases[] = {
        {{}, true, 3, "100-ig", 100},
        {{StartOperation::Subtraction, 20}, false, 1, "20-ig", 20},
        {{StartOperation::Addition, 30000}, true, 10, "30000-ig", 30000},
        {{{}, 37}, true, -1, "37", 37},
        {{StartOperation::Subtraction, {}}, false, 3, "100-ig", 100},
    };
    for (const Case& c : cases) {
        choices.asked = c.asked;
        start("[Beall]\nHatar=3\n");
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ui().rbPlusszo()->isChecked(), c.addition);
        EXPECT_EQ(ui().rbKivon()->isChecked(), !c.addition);
        EXPECT_EQ(window->State().AddMode(), c.addition) << "the first exercise is of the asked kind";
        EXPECT_EQ(ui().cobMax()->currentIndex(), c.index);
        EXPECT_EQ(ui().cobMax()->currentText(), c.text);
        EXPECT_EQ(window->State().Limit(), c.limit);
        EXPECT_TRUE(choices.remembered.empty()) << "what a start asks for is not a child's choice";
        EXPECT_TRUE(choices.shown.empty()) << "a start changes no choice";
    }
}

TEST_F(StartChoicesTest, TheChildsChoiceOfOperationIsHandedOn)
{
    start();
    ui().rbKivon()->click();
    ui().rbPlusszo()->click();
    ui().rbPlusszo()->click();  // already chosen: no change to hand on
    EXPECT_EQ(choices.remembered,
              (std::vector<platform::StartOperation>{platform::StartOperation::Subtraction,
                                                     platform::StartOperation::Addition}));
}

// The choice in force after each change the child makes, whichever control
// made it: the operation's buttons, a pick from the list, a text typed into
// its field (one that is no limit leaves the limit in force).
TEST_F(StartChoicesTest, EachChangeOfTheOperationOrTheLimitShowsTheChoiceInForce)
{
    using platform::StartOperation;
    using platform::StartRequest;
    start("[Beall]\nHatar=3\n");
    ui().rbKivon()->click();
    ui().cobMax()->setCurrentIndex(1);
    emit ui().cobMax()->activated(1);
    ui().cobMax()->lineEdit()->setText(QString());
    emit ui().cobMax()->lineEdit()->textEdited(QStringLiteral("37"));
    emit ui().cobMax()->lineEdit()->textEdited(QStringLiteral("abc"));
    ui().rbPlusszo()->click();
    EXPECT_EQ(choices.shown, (std::vector<StartRequest>{{StartOperation::Subtraction, 100},
                                                        {StartOperation::Subtraction, 20},
                                                        {StartOperation::Subtraction, 37},
                                                        {StartOperation::Subtraction, 37},
                                                        {StartOperation::Addition, 37}}));
}
