// The page's number pad (TouchPad.js) and the program: the pad calls the
// functions bound below on the module, which the panel now showing turns into
// its signals; Show hands the pad what its keys are to show, ShowRound what
// its line shows of the round. A pad pressed
// before the game's window exists, or after it is gone, reaches nothing.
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

// The page's pad object (window.plusszoTouchPad), undefined without one.
emscripten::val pagePad() { return emscripten::val::global("window")["plusszoTouchPad"]; }

void digit(int value)
{
    if (current != nullptr && value >= 0 && value <= 9)
        emit current->DigitPressed(value);
}

void erase()
{
    if (current != nullptr)
        emit current->ErasePressed();
}

void jump()
{
    if (current != nullptr)
        emit current->JumpPressed();
}

void operation(bool addition)
{
    if (current != nullptr)
        emit current->OperationChosen(addition);
}

void limit(int entry)
{
    if (current != nullptr)
        emit current->LimitChosen(entry);
}

// Súgó, Vásárlás, Névjegy and Nullázás, numbered as the pad numbers them.
void command(int which)
{
    using Command = TouchPanel::Command;
    if (current != nullptr && which >= static_cast<int>(Command::Help) && which <= static_cast<int>(Command::ResetScore))
        emit current->CommandPressed(static_cast<Command>(which));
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
}
