#include "windows/WebBrowser.h"

#include "common/CodePage1250.h"
#include "common/Launch.h"
#include "platform/Application.h"
#include "windows/OpenWebAddress.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextDocument>

#include <string>

QString DecodeHtml(const QByteArray& bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (decoder.isValid())
        return decoder.decode(bytes);
    // Qt without ICU (its Windows build) does not know code page 1250, in
    // which the program's own pages are written.
    const qsizetype headEnd = bytes.indexOf("</head>");
    if (bytes.left(headEnd < 0 ? 1024 : headEnd).toLower().contains("windows-1250"))
        return QString::fromStdU16String(FromCodePage1250(std::string_view(bytes.constData(), bytes.size())));
    return QString::fromUtf8(bytes);
}

QUrl AddressToUrl(const QString& address)
{
    const qsizetype colon = address.indexOf(QLatin1Char(':'));
    if (colon >= 2) {
        const QUrl url(address);
        if (url.isValid() && !url.scheme().isEmpty())
            return url;
    }
    return QUrl::fromLocalFile(address);
}

bool IsWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

namespace {
// How a page's address reads in the address field.
QString addressOf(const QUrl& url)
{
    if (!url.isLocalFile())
        return url.toString();
    QString address = QDir::toNativeSeparators(url.toLocalFile());
    if (url.hasFragment())
        address += QLatin1Char('#') + url.fragment();
    return address;
}

// The file behind a page's address: a file on the disk, or one of the
// program's own ("qrc:").
QString fileOf(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.toLocalFile();
}

bool sameDocument(const QUrl& a, const QUrl& b)
{
    return a.adjusted(QUrl::RemoveFragment) == b.adjusted(QUrl::RemoveFragment);
}
}  // namespace

TWebBrowser::TWebBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    OpenExternal = [](const QUrl& url) {
        // Percent-encoded, so the address is one plain word for the browser.
        OpenWebAddress(url.toEncoded().toStdString(), OpenWithProgramOrShell);
    };
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { platform::RunGuarded([&] { followLink(link); }); });
}

void TWebBrowser::Navigate(const QString& address)
{
    const QUrl url = AddressToUrl(address);
    if (IsWebUrl(url)) {
        if (OpenExternal)
            OpenExternal(url);
        return;
    }
    go(Entry{url, address});
}

bool TWebBrowser::GoBack()
{
    if (current_ <= 0)
        return false;
    --current_;
    display(history_[static_cast<std::size_t>(current_)]);
    return true;
}

bool TWebBrowser::GoForward()
{
    if (current_ < 0 || current_ + 1 >= static_cast<int>(history_.size()))
        return false;
    ++current_;
    display(history_[static_cast<std::size_t>(current_)]);
    return true;
}

QUrl TWebBrowser::CurrentUrl() const
{
    return current_ < 0 ? QUrl() : history_[static_cast<std::size_t>(current_)].url;
}

void TWebBrowser::followLink(const QUrl& link)
{
    const QUrl url = CurrentUrl().resolved(link);
    if (IsWebUrl(url)) {
        if (OpenExternal)
            OpenExternal(url);
        return;
    }
    // Only pages on this computer are shown here; other schemes go nowhere.
    if (!url.isLocalFile())
        return;
    go(Entry{url, addressOf(url)});
}

void TWebBrowser::go(const Entry& entry)
{
    history_.resize(static_cast<std::size_t>(current_ + 1));
    history_.push_back(entry);
    current_ = static_cast<int>(history_.size()) - 1;
    display(entry);
}

void TWebBrowser::display(const Entry& entry)
{
    const QUrl previous = document()->baseUrl();
    emit BeforeNavigate2(entry.address);
    // A jump to an anchor of the page shown scrolls; anything else (re)loads,
    // so a page file written anew shows its new bytes.
    const bool inPage = entry.url.hasFragment() && !previous.isEmpty() && sameDocument(previous, entry.url);
    if (!inPage) {
        // A missing or unreadable file shows an empty page.
        QFile file(fileOf(entry.url));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        document()->setBaseUrl(entry.url.adjusted(QUrl::RemoveFragment));
        setHtml(DecodeHtml(bytes));
    }
    if (entry.url.hasFragment())
        scrollToAnchor(entry.url.fragment());
    else
        verticalScrollBar()->setValue(0);
}

QVariant TWebBrowser::loadResource(int type, const QUrl& name)
{
    // Pictures and style sheets of a page are read beside it.
    Q_UNUSED(type);
    const QUrl url = document()->baseUrl().resolved(name);
    QFile file(url.toLocalFile());
    if (!url.isLocalFile() || !file.open(QIODevice::ReadOnly))
        return QVariant();
    return file.readAll();
}
