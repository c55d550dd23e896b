#include "Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <exception>

namespace platform {

namespace {
ErrorPresenter& presenter()
{
    static ErrorPresenter current;
    return current;
}

QuestionPresenter& questionPresenter()
{
    static QuestionPresenter current;
    return current;
}

// The boxes below carry this name, so that the end of a session finds them.
const QString BoxName = QStringLiteral("plusszoMessageBox");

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
    box.setObjectName(BoxName);
    box.exec();
}

void SetQuestionPresenter(QuestionPresenter p) { questionPresenter() = std::move(p); }

bool AskYesNo(const QString& text)
{
    const QString title = applicationTitle();
    if (questionPresenter())
        return questionPresenter()(title, text);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(BoxName);
    QPushButton* yes = box.addButton(QStringLiteral("Igen"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nem"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void DismissOpenBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->objectName() == BoxName)
            box->reject();
    }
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
