#include "windows/uBongesz.h"

#include "common/CodePage1250.h"
#include "common/ProgramEnvironment.h"
#include "game/uPlusszo.h"
#include "platform/Application.h"
#include "tests/SmallTmpfs.h"
#include "windows/WebBrowser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A page saved in code page 1250, as the program's pages are.
QByteArray page(const QString& body)
{
    return "<html><head><meta http-equiv=Content-Type content=\"text/html; charset=windows-1250\"></head><body>" +
           QByteArray::fromStdString(ToCodePage1250(body.toStdU16String()).value()) + "</body></html>";
}

// The browser window as created at start-up, in the place of the program's
// own, with a temporary program folder and pages in it. Errors and web
// addresses are recorded.
class BongeszTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        savedIni = IniFileName();
        savedDir = ProgramDir();
        SetProgramEnvironment(path("plusszo.ini").toStdString(), (path(QString()) + QDir::separator()).toStdString());
        savedBrowser = frmBongesz;
        frmBongesz = &window;
        window.FormCreate();
        window.wb1->OpenExternal = [this](const QUrl& url) { external << url.toString(); };
        platform::SetErrorPresenter([this](const QString&, const QString& text) { errors << text; });
        writeFile(path("p1.htm"), page(QStringLiteral("Első oldal: őrző űrhajó")));
        writeFile(path("p2.htm"), page(QStringLiteral("Második oldal")));
        writeFile(path("p3.htm"), page(QStringLiteral("Harmadik oldal")));
    }
    void TearDown() override
    {
        platform::SetErrorPresenter({});
        frmBongesz = savedBrowser;
        SetProgramEnvironment(savedIni, savedDir);
    }

    QString path(const QString& name) const { return QDir::toNativeSeparators(folder.filePath(name)); }

    QTemporaryDir folder;
    std::string savedIni;
    std::string savedDir;
    TfrmBongesz* savedBrowser = nullptr;
    TfrmBongesz window;
    QStringList external;
    QStringList errors;
};

// What the window looked like while a page command showed it.
struct Showing {
    bool visible = false;
    bool modal = false;
    bool toolbar = false;
    QString address;
};

// Runs a page command of a main window created as at start-up; the modal
// showing it opens is recorded and closed from inside.
Showing runPageCommand(TfrmBongesz& window, void (TfrmPlusszo::*command)())
{
    Showing seen;
    QTimer::singleShot(0, &window, [&] {
        seen = {window.isVisible(), window.isModal(), window.pnlFelso->isVisible(), window.edtUrl->text()};
        window.close();
    });
    TfrmPlusszo main;
    main.FormCreate();
    (main.*command)();
    return seen;
}
}  // namespace

// Help and purchase write the embedded page, byte for byte over any older
// file, beside the program and show that file modally, the toolbar only with
// the purchase page.
TEST_F(BongeszTest, pageCommandsWriteTheEmbeddedPageAndShowIt)
{
    struct Case {
        void (TfrmPlusszo::*command)();
        const char* resource;
        const char* file;
        bool toolbar;
    };
    const Case cases[] = {{&TfrmPlusszo::Vsrls1Click, ":/assets/vasarlas.htm", "vasarlas1.htm", true},
                          {&TfrmPlusszo::Sg1Click, ":/assets/sugo.htm", "sugo1.htm", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(path(c.file), QByteArray("older page ").repeated(2000));

        const Showing seen = runPageCommand(window, c.command);

        EXPECT_EQ(readFile(path(c.file)), readFile(c.resource));
        EXPECT_TRUE(seen.visible);
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.toolbar, c.toolbar);
        EXPECT_EQ(seen.address.toStdString(), path(c.file).toStdString());
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// An installed copy cannot write beside itself: the page goes to the user's
// data folder and is shown from there.
TEST_F(BongeszTest, pageCommandUsesTheUserDataFolderWhenTheProgramFolderIsReadOnly)
{
#ifdef _WIN32
    const char* dataHome = "APPDATA";
#else
    const char* dataHome = "XDG_DATA_HOME";
#endif
    const QByteArray savedDataHome = qgetenv(dataHome);
    qputenv(dataHome, path("data").toLocal8Bit());
    SetProgramEnvironment(IniFileName(), (path("nincs") + QDir::separator()).toStdString());

    const Showing seen = runPageCommand(window, &TfrmPlusszo::Vsrls1Click);

    const QString written = path("data/plusszo/vasarlas1.htm");
    EXPECT_EQ(readFile(written), readFile(":/assets/vasarlas.htm"));
    EXPECT_EQ(seen.address.toStdString(), written.toStdString());
    if (savedDataHome.isNull())
        qunsetenv(dataHome);
    else
        qputenv(dataHome, savedDataHome);
}

// A link planted at the page's name (by another user of a shared folder) is
// replaced by the page; the file it pointed to is left as it was.
TEST_F(BongeszTest, pageCommandReplacesAPlantedLinkInsteadOfWritingThroughIt)
{
    writeFile(path("victim.txt"), "not yours to overwrite");
    ASSERT_TRUE(QFile::link(path("victim.txt"), path("sugo1.htm")));

    const Showing seen = runPageCommand(window, &TfrmPlusszo::Sg1Click);

    EXPECT_EQ(readFile(path("victim.txt")), QByteArray("not yours to overwrite"));
    EXPECT_FALSE(QFileInfo(path("sugo1.htm")).isSymLink());
    EXPECT_EQ(readFile(path("sugo1.htm")), readFile(":/assets/sugo.htm"));
    EXPECT_EQ(seen.address.toStdString(), path("sugo1.htm").toStdString());
    EXPECT_EQ(QDir(folder.path()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
}

// On a full disk the page file is not cut or emptied: the older page stays
// whole, nothing is left behind, and the child sees the help from the
// program's own copy.
TEST_F(BongeszTest, pageCommandOnAFullDiskShowsThePageFromTheProgram)
{
    SmallTmpfs disk("32k");
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Refusal();
    const QString older = QString::fromStdString(disk.Folder() + "sugo1.htm");
    const QByteArray olderPage = page(QStringLiteral("régi súgó"));
    writeFile(older, olderPage);
    disk.Fill();
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/dev/null");  // no user folder to turn to either
    SetProgramEnvironment(IniFileName(), disk.Folder());

    const Showing seen = runPageCommand(window, &TfrmPlusszo::Sg1Click);

    EXPECT_EQ(readFile(older), olderPage);
    EXPECT_EQ(QDir(QString::fromStdString(disk.Folder())).entryList(QDir::Files | QDir::Hidden),
              QStringList({"filler", "sugo1.htm"}));
    EXPECT_EQ(seen.address, QStringLiteral("qrc:/assets/sugo.htm"));
    EXPECT_EQ(window.wb1->toPlainText(), [] {
        TWebBrowser expected;
        expected.Navigate(QStringLiteral(":/assets/sugo.htm"));
        return expected.toPlainText();
    }());
    EXPECT_TRUE(window.wb1->toPlainText().contains(QStringLiteral("Ugorj!")));
    if (savedDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedDataHome);
}

// Back and Forward walk the pages shown, across showings of the window; at
// either end they change nothing and raise no error.
TEST_F(BongeszTest, backAndForwardWalkTheHistoryAndStopQuietlyAtItsEnds)
{
    window.ShowPage(path("p1.htm"), false, true);
    window.SpeedButton1Click();
    window.SpeedButton2Click();
    EXPECT_EQ(window.edtUrl->text().toStdString(), path("p1.htm").toStdString());
    EXPECT_EQ(window.wb1->CurrentUrl(), QUrl::fromLocalFile(folder.filePath("p1.htm")));

    window.ShowPage(path("p2.htm"), false, true);
    window.SpeedButton1Click();
    EXPECT_EQ(window.edtUrl->text().toStdString(), path("p1.htm").toStdString());
    EXPECT_TRUE(window.wb1->toPlainText().contains(QStringLiteral("őrző űrhajó")));
    window.SpeedButton2Click();
    window.SpeedButton2Click();
    EXPECT_EQ(window.edtUrl->text().toStdString(), path("p2.htm").toStdString());

    window.hide();
    window.ShowPage(path("p3.htm"), false, false);
    window.SpeedButton1Click();
    EXPECT_EQ(window.edtUrl->text().toStdString(), path("p2.htm").toStdString());
    EXPECT_TRUE(errors.isEmpty());
}

// Links followed inside a page show in the address field; web addresses go to
// the web browser and leave the page; a missing page is empty, not an error.
TEST_F(BongeszTest, followedLinksFillTheAddressFieldAndWebLinksLeaveTheWindow)
{
    window.ShowPage(path("p1.htm"), false, true);

    emit window.wb1->anchorClicked(QUrl(QStringLiteral("p2.htm")));
    EXPECT_EQ(window.edtUrl->text().toStdString(), path("p2.htm").toStdString());
    EXPECT_TRUE(window.wb1->toPlainText().contains(QStringLiteral("Második")));

    emit window.wb1->anchorClicked(QUrl(QStringLiteral("https://www.kavrin.example/vasarlas")));
    EXPECT_EQ(external, QStringList{QStringLiteral("https://www.kavrin.example/vasarlas")});
    EXPECT_EQ(window.edtUrl->text().toStdString(), path("p2.htm").toStdString());

    emit window.wb1->anchorClicked(QUrl(QStringLiteral("nincs.htm")));
    EXPECT_EQ(window.edtUrl->text().toStdString(), path("nincs.htm").toStdString());
    EXPECT_TRUE(window.wb1->toPlainText().isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

// What is typed into the address field is never used.
TEST_F(BongeszTest, typedAddressChangesNothing)
{
    window.ShowPage(path("p1.htm"), false, true);
    int navigations = 0;
    QObject::connect(window.wb1, &TWebBrowser::BeforeNavigate2, &window, [&] { ++navigations; });

    window.edtUrl->setText(path("p2.htm"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window.edtUrl, &enter);

    EXPECT_EQ(navigations, 0);
    EXPECT_EQ(window.wb1->CurrentUrl(), QUrl::fromLocalFile(folder.filePath("p1.htm")));
    EXPECT_TRUE(window.isVisible());
}

// Esc closes the modal window, as its close box does, wherever the focus is.
TEST_F(BongeszTest, escClosesTheWindow)
{
    bool closedByEsc = false;
    QTimer::singleShot(0, &window, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window.edtUrl, &esc);
        closedByEsc = !window.isVisible();
    });
    QTimer::singleShot(5000, &window, [&] { window.close(); });  // keeps a failing run from hanging
    window.ShowPage(path("p1.htm"), true, true);
    EXPECT_TRUE(closedByEsc);
}

// The toolbar spans the top and the address field keeps its right margin; the
// page fills the rest, all of the window when the toolbar is hidden.
TEST_F(BongeszTest, resizingKeepsTheAddressMarginAndThePageFillsTheRest)
{
    window.resize(800, 600);
    window.ShowPage(path("p1.htm"), false, true);
    EXPECT_EQ(window.pnlFelso->width() - window.edtUrl->geometry().right() - 1, 7);
    EXPECT_EQ(window.wb1->geometry(), QRect(0, 41, 800, 559));

    window.ShowPage(path("p1.htm"), false, false);
    EXPECT_EQ(window.wb1->geometry(), QRect(0, 0, 800, 600));
}

// A footer spans the bottom at its own height, with the page ending above it,
// through resizes; hidden or taken away, it leaves the page the whole window.
TEST_F(BongeszTest, aFooterStandsUnderThePageWhileItIsShown)
{
    QWidget footer(&window);
    footer.resize(10, 30);
    window.resize(800, 600);
    window.SetFooter(&footer);
    window.ShowPage(path("p1.htm"), false, true);
    EXPECT_EQ(window.wb1->geometry(), QRect(0, 41, 800, 529));
    EXPECT_EQ(footer.geometry(), QRect(0, 570, 800, 30));
    window.resize(700, 500);
    EXPECT_EQ(window.wb1->geometry(), QRect(0, 41, 700, 429));
    EXPECT_EQ(footer.geometry(), QRect(0, 470, 700, 30));

    footer.hide();
    window.SetFooter(&footer);
    EXPECT_EQ(window.wb1->geometry(), QRect(0, 41, 700, 459));
    footer.show();
    window.SetFooter(nullptr);
    EXPECT_EQ(window.wb1->geometry(), QRect(0, 41, 700, 459));
    window.close();
}

// A glyph leaves out every pixel of its bottom-left pixel's colour.
TEST(BongeszGlyph, bottomLeftColourIsSeeThrough)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.setPixel(0, 1, qRgb(255, 0, 255));
    picture.setPixel(2, 0, qRgb(255, 0, 255));
    const QImage glyph = GlyphWithKeyColour(picture).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(glyph.pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(glyph.pixel(2, 0)), 0);
    EXPECT_EQ(qAlpha(glyph.pixel(1, 0)), 255);
}
