#include "windows/web/BrowserTeachersKey.h"

#include "platform/Resources.h"
#include "platform/web/BrowserPageScale.h"
#include "windows/EmbeddedPages.h"
#include "windows/WebBrowser.h"
#include "windows/uBongesz.h"

#include <emscripten.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>

#include <cmath>

namespace {

constexpr double KeyHeightCss = 48;  // CSS px, a finger's 44 and a margin
constexpr double TextCss = 16;       // CSS px, the key's text

EM_JS(void, plusszoOpenTeachersPage, (), {
    if (window.plusszoLater)
        window.plusszoLater('TeachersPage.js').then(function () { window.plusszoTeachersPage.open(); }, function () {});
});

// The help page, as written to its file or, failing that, from the program.
bool showsHelpPage(const TfrmBongesz& window)
{
    const QString shown = window.wb1->CurrentUrl().fileName();
    if (shown == QString::fromLatin1(HelpPage.fileName))
        return true;
    const auto carried = platform::FindResource(HelpPage.resourceName, "HTML");
    return carried && shown == QFileInfo(carried->path).fileName();
}

QPushButton* makeKey(TfrmBongesz& window)
{
    auto* key = new QPushButton(QStringLiteral("Tanároknak, szülőknek ›"), &window);
    key->setObjectName(QStringLiteral("teachersKey"));
    key->setStyleSheet(QStringLiteral("QPushButton { color: #202020; background: #eef3fb; border: none;"
                                      " border-top: 1px solid #8a8a8a; }"
                                      "QPushButton:pressed { background: #c8d6ee; }"));
    // The help window closes as by its close key, and the page for teachers
    // and parents opens over the game in its place.
    QObject::connect(key, &QPushButton::clicked, &window, [&window] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &escape);
        plusszoOpenTeachersPage();
    });
    return key;
}

}  // namespace

namespace platform {

void OfferTeachersPage(TfrmBongesz& window)
{
    auto* key = window.findChild<QPushButton*>(QStringLiteral("teachersKey"), Qt::FindDirectChildrenOnly);
    if (key == nullptr)
        key = makeKey(window);
    // Sized at the page's scale of the moment the window opens.
    key->setFixedHeight(static_cast<int>(std::ceil(KeyHeightCss / PageScale())));
    QFont font = key->font();
    font.setPixelSize(static_cast<int>(std::ceil(TextCss / PageScale())));
    key->setFont(font);
    key->setVisible(showsHelpPage(window));
    window.SetFooter(key);
}

}  // namespace platform
