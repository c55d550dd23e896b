// The browser control: shows local HTML pages, follows their links, keeps a
// history for Back and Forward and reports each navigation before it happens.
// It does not render the web: links to web addresses go to the user's web
// browser.
#pragma once

#include <QTextBrowser>
#include <QUrl>

#include <functional>
#include <vector>

// The text of an HTML document: decoded with the character set it declares
// (a byte-order mark or a <meta> charset), UTF-8 when it declares none it is
// known by.
QString DecodeHtml(const QByteArray& bytes);

// What an address names: a URL when it starts with a scheme of two or more
// letters, otherwise a local file path (so "C:\..." stays a path).
QUrl AddressToUrl(const QString& address);

// Addresses for the user's web browser.
bool IsWebUrl(const QUrl& url);

class TWebBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TWebBrowser(QWidget* parent = nullptr);

    // Shows the page at address (a file path or a URL). Web addresses go to
    // the web browser and leave this page and the history as they are.
    void Navigate(const QString& address);
    // False, changing nothing, when there is no earlier or later page.
    bool GoBack();
    bool GoForward();

    QUrl CurrentUrl() const;

    // How a web address is handed to the user's web browser.
    std::function<void(const QUrl& url)> OpenExternal;

signals:
    // Raised before each navigation shown here, links and history included:
    // the address as Navigate was given it, or else the page's file path
    // (or URL), with its fragment.
    void BeforeNavigate2(const QString& url);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    struct Entry {
        QUrl url;
        QString address;
    };
    void followLink(const QUrl& link);
    void go(const Entry& entry);   // a new page: later history is dropped
    void display(const Entry& entry);

    std::vector<Entry> history_;
    int current_ = -1;  // index into history_, -1 before the first page
};
