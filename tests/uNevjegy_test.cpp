#include "windows/uNevjegy.h"

#include "common/VersionText.h"
#include "common/qt/uModComp.h"
#include "platform/Application.h"
#include "platform/os/ProcessInfo.h"
#include "windows/BitBtn.h"
#include "windows/ProgramText.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The About window as created at start-up, opening addresses into a list.
class NevjegyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.FormCreate();
        window.OpenAddress = [this](const std::string& kind, const std::string& argument, std::string& result) {
            opened.push_back(kind + " " + argument);
            result = "OK";
        };
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        QMouseEvent event(type, at, window.edtHonlap->mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(window.edtHonlap, &event);
    }

    void key(int code)
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
    }

    TfrmNevjegy window;
    std::vector<std::string> opened;
};
}  // namespace

// Creation sets the caption, the version line of this executable and the
// centred home page address; the window has a fixed size and no close box.
TEST_F(NevjegyTest, creationShowsVersionAndCentredAddress)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Névjegy"));
    EXPECT_EQ(window.lblVerz->text(),
              QStringLiteral("Verzió: ") + FromProgramText(GetVersionString(os::ExecutablePath())));
    EXPECT_EQ(window.edtHonlap->Alignment(), modcomp::taCenter);
    EXPECT_EQ(window.edtHonlap->text().toStdString(), HomePageAddress);
    EXPECT_EQ(window.size(), QSize(294, 358));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    // The maker's notice tells the licence the game is given under.
    EXPECT_EQ(window.Label1->text(), QStringLiteral("© Kavrin. Szabad szoftver, MIT licenc."));
}

// A press and release less than 40 pixels apart across the address opens it,
// with any mouse button and whatever the vertical movement; 40 or more does not.
TEST_F(NevjegyTest, clickOnAddressOpensItUnlessDraggedFortyPixels)
{
    struct Case {
        Qt::MouseButton button;
        QPoint down;
        QPoint up;
        bool opens;
    };
    const Case cases[] = {
        {Qt::LeftButton, {10, 5}, {49, 5}, true},
        {Qt::LeftButton, {10, 5}, {50, 5}, false},
        {Qt::RightButton, {100, 2}, {61, 2}, true},
        {Qt::RightButton, {100, 2}, {60, 2}, false},
        {Qt::MiddleButton, {50, 0}, {50, 16}, true},
        {Qt::LeftButton, {50, 8}, {50, -300}, true},
    };
    for (const Case& c : cases) {
        opened.clear();
        mouse(QEvent::MouseButtonPress, c.button, c.down);
        mouse(QEvent::MouseButtonRelease, c.button, c.up);
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{"INTERNET " + HomePageAddress}
                                  : std::vector<std::string>{})
            << c.down.x() << " to " << c.up.x();
    }
}

// When no program can open the address, the click says so in Hungarian,
// naming the address, instead of doing nothing; a started program shows
// nothing.
TEST_F(NevjegyTest, addressThatNoProgramOpensIsReportedToTheUser)
{
    QStringList errors;
    platform::SetErrorPresenter([&](const QString&, const QString& text) { errors << text; });
    for (const std::string word : {"OK", "Error: INTERNET not in Registry", "ERROR_FILE_NOT_FOUND"}) {
        errors.clear();
        window.OpenAddress = [&](const std::string&, const std::string&, std::string& result) { result = word; };
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, {20, 5});
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {20, 5});
        if (word == "OK") {
            EXPECT_TRUE(errors.isEmpty());
        } else {
            ASSERT_EQ(errors.size(), 1) << word;
            EXPECT_TRUE(errors.front().startsWith(QStringLiteral("Nem sikerült megnyitni ezt a címet:\n")));
            EXPECT_TRUE(errors.front().contains(FromProgramText(HomePageAddress)));
        }
    }
    platform::SetErrorPresenter({});
}

// Enter, Esc and "Bezár" close the window.
TEST_F(NevjegyTest, enterEscAndBezarCloseTheWindow)
{
    for (const int code : {Qt::Key_Return, Qt::Key_Escape}) {
        window.show();
        key(code);
        EXPECT_FALSE(window.isVisible()) << code;
    }
    window.show();
    window.BitBtn1->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.BitBtn1->text(), QStringLiteral("Bezár"));
}

// The right button opens the address as the others do: the window system
// asks for the field's menu at the press, and the address has none.
TEST_F(NevjegyTest, rightClickOnAddressOpensItWithoutAMenu)
{
    window.show();
    const QPoint at(100, 8);
    mouse(QEvent::MouseButtonPress, Qt::RightButton, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, window.edtHonlap->mapToGlobal(at));
    QApplication::sendEvent(window.edtHonlap, &menu);
    QWidget* popup = QApplication::activePopupWidget();
    if (popup != nullptr)
        popup->close();
    EXPECT_EQ(popup, nullptr) << "a menu opened";
    mouse(QEvent::MouseButtonRelease, Qt::RightButton, at);
    EXPECT_EQ(opened, std::vector<std::string>{"INTERNET " + HomePageAddress});
}
