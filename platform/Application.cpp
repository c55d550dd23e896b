/*
 * Routes each error message and question to a replaceable presenter, or to the real message box
 * when none is set, and keeps the program's windows in creation order. RunGuarded turns an
 * exception from a handler into an error box. The title, the presenters and the waiting
 * application are function-local statics, shared by the whole program and made at first use.
 */
#include "platform/Application.h"

#include "platform/MessageBoxes.h"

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

QuestionPresenter& questionPresenter()
{
    static QuestionPresenter current;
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
    // The empty check comes first because back() needs a character. A text ending in "e" (code
    // 101, above the 46 of '.') gains a full stop; one ending in "!" (33) or "." stays as it is.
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
    PresentErrorBox(title, text);
}

void SetQuestionPresenter(QuestionPresenter p) { questionPresenter() = std::move(p); }

bool AskYesNo(const QString& text)
{
    const QString title = applicationTitle();
    if (questionPresenter())
        return questionPresenter()(title, text);
    return PresentQuestion(title, text);
}

void AskYesNoThen(const QString& text, std::function<void(bool yes)> answered)
{
    const QString title = applicationTitle();
    if (questionPresenter()) {
        answered(questionPresenter()(title, text));
        return;
    }
    PresentQuestionThen(title, text, std::move(answered));
}

void DismissOpenBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The object name picks out this program's own boxes. reject() ends a box with its
        // negative answer.
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->objectName() == MessageBoxName)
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
    // Otherwise CreateWaitingWindows could reach a destroyed application.
    if (waiting() == this)
        waiting() = nullptr;
    // Side windows first, the main window last, as they were created in reverse.
    while (!forms_.empty())
        forms_.pop_back();
}

void Application::SetTitle(const QString& title) { applicationTitle() = title; }


QString ApplicationTitle() { return applicationTitle(); }

// Takes ownership. The order matters: MainForm returns the first entry.
void Application::adopt(QWidget* form) { forms_.emplace_back(form); }

Application*& Application::waiting()
{
    static Application* application = nullptr;
    return application;
}

void Application::CreateWaitingWindows()
{
    if (waiting() != nullptr)
        waiting()->createAfterFirstScene();
}

void Application::createAfterFirstScene()
{
    std::vector<std::function<void()>> creators;
    // Emptied before any creator runs, so a call that comes back here meanwhile, or a later one,
    // creates no window twice.
    creators.swap(afterFirstScene_);
    for (const std::function<void()>& create : creators)
        create();
}

}  // namespace platform
