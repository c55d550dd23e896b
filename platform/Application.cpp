#include "Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <exception>

namespace platform {

namespace {
ErrorPresenter& presenter()
{
    static ErrorPresenter current;
    return current;
}

// Kept apart from Qt's display name, which some platforms append to every caption.
QString& applicationTitle()
{
    static QString title;
    return title;
}
}  // namespace

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

void SetErrorPresenter(ErrorPresenter p) { presenter() = std::move(p); }

void ShowErrorBox(const QString& message)
{
    const QString title = applicationTitle();
    const QString text = ErrorBoxText(message);
    if (presenter()) {
        presenter()(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
    return false;
}

Application::~Application()
{
    // Side windows first, the main window last, as they were created in reverse.
    while (!forms_.empty())
        forms_.pop_back();
}

void Application::SetTitle(const QString& title) { applicationTitle() = title; }

QString Application::Title() const { return applicationTitle(); }

QString ApplicationTitle() { return applicationTitle(); }

void Application::adopt(QWidget* form) { forms_.emplace_back(form); }

int Application::Run()
{
    QWidget* main = MainForm();
    if (main == nullptr)
        return 0;
    if (main->windowState() & Qt::WindowMaximized)
        main->showMaximized();
    else
        main->show();
    return QApplication::exec();
}

}  // namespace platform
