// The application object: title, window creation in a fixed order, the error box
// and the message loop. It owns the windows it creates and destroys them at exit.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

// The text the error box shows for an error message: a full stop is appended
// when the last character comes after '.' in character-code order.
QString ErrorBoxText(const QString& message);

// The application title, as set by Application::SetTitle.
QString ApplicationTitle();

// Shows an error message in the error box (under the application title, error
// icon, one OK button). Tests replace the presenter to record instead of block.
void ShowErrorBox(const QString& message);
using ErrorPresenter = std::function<void(const QString& title, const QString& text)>;
void SetErrorPresenter(ErrorPresenter presenter);  // empty: the real message box

// Asks a question with the buttons "Igen" and "Nem" (the default) under the
// application title; true for "Igen". Tests replace the presenter to answer.
bool AskYesNo(const QString& text);
using QuestionPresenter = std::function<bool(const QString& title, const QString& text)>;
void SetQuestionPresenter(QuestionPresenter presenter);  // empty: the real message box

// The same question for a window that goes on while it is asked: answered
// gets the answer once it is given. On the desktop that is before the call
// returns; in the browser, where a handler cannot wait, once the box closes.
void AskYesNoThen(const QString& text, std::function<void(bool yes)> answered);

// Closes the error box or question that is open, if any, as its "OK" or
// "Nem" would: for when the desktop is ending the session.
void DismissOpenBoxes();

// Runs an event handler; an error escaping it goes to the error box, the rest of
// the handler is skipped and the program goes on. Returns false when it failed.
bool RunGuarded(const std::function<void()>& handler);

// Wraps a handler for connect(): the slot runs under RunGuarded. The handler
// takes the signal's arguments, or none.
// The lambda's shape is chosen here, once: a handler without arguments gets a
// slot that ignores the signal's, so no compiler has to check a call with
// arguments to a handler that takes none.
template <class F>
auto Guard(F handler)
{
    if constexpr (std::is_invocable_v<const F&>) {
        return [handler](auto&&...) { RunGuarded([&] { handler(); }); };
    } else {
        return [handler](auto&&... args) { RunGuarded([&] { handler(args...); }); };
    }
}

class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    void SetTitle(const QString& title);

    // Constructs the window, runs its FormCreate handler (guarded) and stores it.
    // The first window created is the main window.
    template <class Form>
    Form* CreateForm(Form*& reference)
    {
        auto* form = new Form();
        reference = form;
        adopt(form);
        RunGuarded([form] { form->FormCreate(); });
        return form;
    }

    // A window the first scene does not show, created as CreateForm creates
    // it, in the order asked: on the desktop before the main window shows; in
    // the browser once the first scene has been drawn and the page has a
    // moment with nothing to do, so that a start on the page runs (and
    // compiles) none of its code before then. reference stays null until then.
    template <class Form>
    void CreateFormAfterFirstScene(Form*& reference)
    {
        waiting() = this;
        afterFirstScene_.emplace_back([this, &reference] { CreateForm(reference); });
    }

    // Creates now the windows still waiting for the first scene: for a
    // command that needs one of them before they would come.
    static void CreateWaitingWindows();

    QWidget* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // Shows the main window (maximised if its state says so) and runs the loop
    // until the main window has been closed.
    int Run();

private:
    void adopt(QWidget* form);
    // Creates the windows CreateFormAfterFirstScene asked for, once.
    void createAfterFirstScene();
    // The application whose windows wait, if any.
    static Application*& waiting();
    std::vector<std::unique_ptr<QWidget>> forms_;
    std::vector<std::function<void()>> afterFirstScene_;
};

}  // namespace platform
