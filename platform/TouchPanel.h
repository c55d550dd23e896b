// The number pad for fingers that stands beside the game where the main
// pointer is a finger (the browser's page on a phone or tablet): what the
// child presses on it comes here as signals, and the window tells it what its
// keys show. On the desktop there is no such pad: the signals never fire and
// Show does nothing (platform/web/ has the browser's side).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {

class TouchPanel : public QObject {
    Q_OBJECT
public:
    // The pad's keys for what the game's menu and its score line offer.
    enum class Command { Help, Buy, About, ResetScore, SayAgain, Results };
    Q_ENUM(Command)

    explicit TouchPanel(QObject* parent = nullptr);
    ~TouchPanel() override;

    // What the pad shows: the jump key's caption ("Ugorj!" or "Új számítás"),
    // the operation in force, the limits to choose from and the one in force.
    void Show(const QString& jumpCaption, bool addition, const QStringList& limits, int limit);
    // The round, for the pad's own line where the game is shown too small to
    // read: the exercise ("7+3="), the answer being given, and the verdict on
    // its jump (empty while there is none; right tells its colour).
    void ShowRound(const QString& exercise, const QString& answer, const QString& verdict, bool right);

signals:
    void DigitPressed(int digit);  // 0..9
    void ErasePressed();
    void JumpPressed();
    void OperationChosen(bool addition);
    void LimitChosen(int entry);   // an index into the limits last shown
    void CommandPressed(platform::TouchPanel::Command command);
};

}  // namespace platform
