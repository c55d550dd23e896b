// The page's number pad (TouchPad.js) and the program: the pad calls the
// functions bound below on the module, which the panel now showing turns into
// its signals; Show hands the pad what its keys are to show, ShowRound what
// its line shows of the round. A pad pressed before the game's window exists,
// or after it is gone, reaches nothing; nor does one pressed while a side
// window (Súgó, Vásárlás, Névjegy) is open over the game: that window holds
// the input, as it holds the keyboard and the mouse, until its own close key
// or Back closes it.
//
// The page also hands over the text that an on-screen keyboard sends (input
// events after a key code 229, which Qt's keyboard handling does not read):
// it is typed into the program here, key by key, as a keyboard types it.
#include "platform/TouchPanel.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>

namespace platform {

namespace {

TouchPanel* current = nullptr;  // the main window's panel, while it lives

// What the pad was last told to show, for showing it again.
struct Shown {
    QString jumpCaption;
    bool addition = true;
    QStringList limits;
    int limit = -1;
};
Shown shown;

// The page's pad object (window.plusszoTouchPad), undefined without one.
emscripten::val pagePad() { return emscripten::val::global("window")["plusszoTouchPad"]; }

// The panel that takes a key now: none while a modal window is open.
TouchPanel* taking()
{
    return QApplication::activeModalWidget() == nullptr ? current : nullptr;
}

void digit(int value)
{
    if (TouchPanel* panel = taking(); panel != nullptr && value >= 0 && value <= 9)
        emit panel->DigitPressed(value);
}

void erase()
{
    if (TouchPanel* panel = taking())
        emit panel->ErasePressed();
}

void jump()
{
    if (TouchPanel* panel = taking())
        emit panel->JumpPressed();
}

void operation(bool addition)
{
    if (TouchPanel* panel = taking())
        emit panel->OperationChosen(addition);
}

// The limit key's list shows the entry picked at once: one refused shows the
// limit in force again.
void limit(int entry)
{
    if (TouchPanel* panel = taking())
        emit panel->LimitChosen(entry);
    else if (current != nullptr)
        current->Show(shown.jumpCaption, shown.addition, shown.limits, shown.limit);
}

// Súgó, Vásárlás, Névjegy, Nullázás and the exercise said again (the pad's
// line), numbered as the pad numbers them.
void command(int which)
{
    using Command = TouchPanel::Command;
    TouchPanel* panel = taking();
    if (panel != nullptr && which >= static_cast<int>(Command::Help) && which <= static_cast<int>(Command::Results))
        emit panel->CommandPressed(static_cast<Command>(which));
}

// The choice in force as the pad shows it, for the page's link maker
// (TeachersPage.js): {addition, limit}, the limit as the pad writes it ("20-ig"),
// empty before the game has shown one.
emscripten::val choiceShown()
{
    emscripten::val choice = emscripten::val::object();
    choice.set("addition", shown.addition);
    const bool known = shown.limit >= 0 && shown.limit < shown.limits.size();
    choice.set("limit", known ? shown.limits.at(shown.limit).toStdString() : std::string());
    return choice;
}

// Where a typed key goes: the widget with the keyboard, else the active window.
QWidget* keyboardTarget()
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : QApplication::activeWindow();
}

// One key pressed and released. The release goes where the keyboard is after
// the press, which a window may have moved (a digit typed from elsewhere
// goes to the answer).
void typeKey(int key, const QString& text)
{
    QWidget* target = keyboardTarget();
    if (target == nullptr)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    if ((target = keyboardTarget()) == nullptr)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// Text from the page: "\b" erases, every other character is typed.
void typeText(const std::string& utf8)
{
    for (const QChar c : QString::fromStdString(utf8)) {
        if (c == QLatin1Char('\b'))
            typeKey(Qt::Key_Backspace, QString());
        else if (c.isDigit())
            typeKey(Qt::Key_0 + c.digitValue(), QString(c));
        else
            typeKey(c.toUpper().unicode(), QString(c));
    }
}

}  // namespace

TouchPanel::TouchPanel(QObject* parent) : QObject(parent) { current = this; }

TouchPanel::~TouchPanel()
{
    if (current == this)
        current = nullptr;
}

void TouchPanel::Show(const QString& jumpCaption, bool addition, const QStringList& limits, int limit)
{
    shown = {jumpCaption, addition, limits, limit};
    emscripten::val pad = pagePad();
    if (pad.isUndefined() || pad.isNull())
        return;
    emscripten::val entries = emscripten::val::array();
    for (const QString& entry : limits)
        entries.call<void>("push", entry.toStdString());
    pad.call<void>("show", jumpCaption.toStdString(), addition, entries, limit);
}

void TouchPanel::ShowRound(const QString& exercise, const QString& answer, const QString& verdict, bool right)
{
    emscripten::val pad = pagePad();
    if (pad.isUndefined() || pad.isNull())
        return;
    pad.call<void>("showRound", exercise.toStdString(), answer.toStdString(), verdict.toStdString(), right);
}

}  // namespace platform

EMSCRIPTEN_BINDINGS(plusszo_touch_panel)
{
    emscripten::function("plusszoPadDigit", &platform::digit);
    emscripten::function("plusszoPadErase", &platform::erase);
    emscripten::function("plusszoPadJump", &platform::jump);
    emscripten::function("plusszoPadOperation", &platform::operation);
    emscripten::function("plusszoPadLimit", &platform::limit);
    emscripten::function("plusszoPadCommand", &platform::command);
    emscripten::function("plusszoTypeText", &platform::typeText);
    emscripten::function("plusszoChoiceShown", &platform::choiceShown);
}
