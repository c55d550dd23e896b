// The main window: the scene, the control strip with the exercise and the
// answer, the score strip, the menu and the three timers.
//
// Every handler turns its input into one call on the game's state (state_)
// and then calls Refresh, the one place where the state is shown: the
// controls, the score line, the number pad and the scene (pnlFo), each where
// it changed since the last call. The answer is held once, by the state; the
// box and the up-down show it. The window keeps no game state of its own.
//
// The files follow a round: uPlusszo.cpp builds the window and wires each
// control to its handler; uPlusszoAnswer.cpp takes every way an answer
// arrives (keys, the up-down, the drag, the pad); uPlusszoRound.cpp is the
// exercise cycle with the jump and the scenery's ticks; uPlusszoShow.cpp
// shows; uPlusszoSitting.cpp starts and ends a sitting (the settings, the
// close, a start link, the menu's pages). The scene is game/SceneView.h, its
// accessible side game/SceneAccessible.cpp.
//
// Glossary of the names the game's design uses:
//   frmPlusszo      the main window, TfrmPlusszo
//   pnlFo           the scene (TSceneView). Painted by it from the state, each
//                   a TSceneView::ScenePart whose place PartRect gives: the
//                   shore (pnlPart), the water (pnlViz) with the number line
//                   (lbl1, lblVeg) and the islands' numbers (lblHely1/2), the
//                   figure (imgEmber), the waves (WaveStrip), the islands
//                   (pnlHely1/2, which the scene's own mouse handlers find
//                   under a press) and the verdict (lblValasz, to a screen
//                   reader an alert: the scene's accessible child); the
//                   clouds (Clouds, imgFelho1..6) by CloudRect
//   lblSzamol       the exercise text, "7+3="
//   edtEredm        the answer box; udEredm the up-down beside it that steps
//                   the answer. The answer itself is GameState::Answer, which
//                   both show; the island follows it at a key's real release
//   spbUj           the button: "Ugorj!" (jump) or "Új számítás" (new exercise)
//   rbPlusszo/rbKivon  addition / subtraction, as chosen (GameState::AdditionChosen)
//   cobMax          the limit list ("10-ig" .. "30000-ig", or a typed number),
//                   shown from GameState::LimitEntry and Limit; the entries'
//                   numbers are game::LimitEntries
//   lblOssz, lblHelyes, lblHelytelen  the score line; spbNullaz zeroes it
//   tmrUgras        the jump timer; tmrHullam the waves (10 ms); tmrFelho the clouds (100 ms)
//   Sg1, Vsrls1, Nevjegy1  the menu: help, purchase page, About
//   NewExercise     GameState::NewExercise: a pair drawn and set up as the
//                   chosen addition (SetupAddition) or subtraction (SetupSubtraction)
//   JumpState, VelX, VelY, Gravity, PosY  GameState::JumpState(), the launch's
//                   JumpMotion, GameState::Figure().posY
//   FacingRight     GameState::FacingRight; the view shows the frames as drawn
//                   (facing right) or their mirrored copies
//   EvaluateAnswer  the verdict, judged and counted by the state at the landing tick
//   LayoutScene     places the scene's pieces (GameState, shown by pnlFo)
//   NumberToX       where a number stands on the line (GameState::Line().X)
#pragma once

#include "game/SceneView.h"
#include "game/core/GameState.h"
#include "platform/ClockTimer.h"
#include "platform/UpDown.h"
#include "settings/SettingsSession.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace platform {
class TouchPanel;
}

// What the answer box takes: digits, with one minus sign in front, which is
// what reads as a whole number. Anything else, typed or pasted, is left out.
class AnswerValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

namespace platform {
class Journal;
class Sound;
}

class TfrmPlusszo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPlusszo(QWidget* parent = nullptr);
    ~TfrmPlusszo() override;

    // Event handlers
    void FormCreate();
    // Saves the settings; the failure, or nothing when they were saved.
    std::optional<SettingsWriteError> FormClose();
    // The desktop is logging out or shutting down: save now, show nothing,
    // and let every close through.
    void SessionEnding();
    void FormResize();
    void spbUjClick();
    void rbPlusszoClick();
    void rbKivonClick();
    void spbNullazClick();
    void Sg1Click();
    void Vsrls1Click();
    void Nevjegy1Click();
    void Hang1Click(bool on);
    void Eredmenyek1Click();
    void Gyakorol1Click(bool on);
    void edtEredmKeyUp();
    void udEredmClick(int direction);
    void udEredmMouseUp();
    // The mouse on island 1 or 2 (its Tag), x within the island.
    void pnlHely2MouseDown(int island, Qt::MouseButton button, int x);
    void pnlHely2MouseMove(int island, int x);
    void pnlHely2MouseUp(int island, Qt::MouseButton button);
    void tmrUgrasTimer();
    void tmrHullamTimer();
    void tmrFelhoTimer();

    // Own operations
    void NewExercise();
    void ResetScore();
    void LoadSettings();
    std::optional<SettingsWriteError> SaveSettings();
    void SetFacing(bool right);

    // Shows the state: whatever changed since the last call, in the controls,
    // the score line, the number pad and the scene. A new exercise also ends
    // the last one's jump clock and key release, and takes the keyboard to
    // the answer unless it is at work elsewhere.
    void Refresh();

    // The sound the game plays its cues on (none: silent, as in the widget
    // tests); the program gives it the target's service at start.
    void SetSound(std::unique_ptr<platform::Sound> sound);
    // Whether "Hang" is on: the settings, a link or the menu.
    bool SoundOn() const { return soundOn_; }
    // The exercise on show read out again (F2, the pad's key).
    void SayExerciseAgain();

    // The journal every judged jump is appended to (none: nothing is kept, as
    // in the widget tests); the program gives it the target's service at start.
    void SetJournal(std::unique_ptr<platform::Journal> journal);
    platform::Journal* JournalService() const { return journal_.get(); }

    // The game's state, for reading: the window alone changes it.
    const game::GameState& State() const { return state_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MainWindowTestAccess;  // tests reach the widgets and choose exercises

    // Menu
    QMenuBar* MainMenu1 = nullptr;
    QAction* Sg1 = nullptr;
    QAction* Vsrls1 = nullptr;
    QAction* Nevjegy1 = nullptr;
    QAction* Hang1 = nullptr;  // checked while the sound is on
    QAction* Eredmenyek1 = nullptr;  // the results window
    QAction* Gyakorol1 = nullptr;    // checked while the missed exercises are practised

    // The scene
    TSceneView* pnlFo = nullptr;

    // The control strip
    QFrame* Panel2 = nullptr;
    QLabel* lblSzamol = nullptr;
    QLineEdit* edtEredm = nullptr;
    platform::TUpDown* udEredm = nullptr;
    QFrame* Panel3 = nullptr;
    QPushButton* spbUj = nullptr;
    QRadioButton* rbPlusszo = nullptr;
    QRadioButton* rbKivon = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* cobMax = nullptr;

    // The score strip
    QFrame* Panel1 = nullptr;
    QLabel* lblOssz = nullptr;
    QLabel* lblHelyes = nullptr;
    QLabel* lblHelytelen = nullptr;
    QPushButton* spbNullaz = nullptr;

    // The sound (uPlusszoSound.cpp): the service, whether it plays, and the
    // cues the state made since the last Refresh, played from there.
    std::unique_ptr<platform::Sound> sound_;
    bool soundOn_ = true;
    void playSoundCues();
    void showSoundSwitch();

    // The journal (uPlusszoJournal.cpp): the service, the clock of the
    // exercise on show, each judged jump appended from Refresh; the results
    // window and the switch of the practice of the missed exercises.
    std::unique_ptr<platform::Journal> journal_;
    QElapsedTimer exerciseOnShow_;
    bool padTyping_ = false;  // the answer being typed comes from the number pad
    void keepJudgedJump();
    void setPracticeMissed(bool on);
    void showPracticeSwitch();

    // Timers
    platform::ClockTimer* tmrHullam = nullptr;
    platform::ClockTimer* tmrFelho = nullptr;
    platform::ClockTimer* tmrUgras = nullptr;

    // Built and wired (uPlusszo.cpp): the controls, the timers and the
    // number pad for fingers, whose keys work the window as a finger or the
    // keyboard would.
    void buildMenu();
    void buildControlStrip();
    void buildScoreStrip();
    void buildTimers();
    void arrangeClientArea();
    void nameControls();
    void connectTouchPanel();

    // Every way an answer arrives (uPlusszoAnswer.cpp): the answer box's keys,
    // Enter and the digits typed elsewhere, the pad's keys typed into the box.
    void watchAnswerKeys();
    void answerKeyReleased();  // a release that no repeat followed
    void forgetKeyRelease();
    void takeKeyReleaseNow();  // the waiting release counts at once
    bool enterMeansJump(const QWidget* focus) const;  // Enter there means the button
    void typeOnAnswer(int key, const QString& text);

    // The exercise cycle (uPlusszoRound.cpp): the child's choice of operation
    // or limit, from the controls or the pad.
    void operationPicked(bool addition);
    void limitPicked(int entry);
    void limitTextEdited(const QString& text);

    // Showing (uPlusszoShow.cpp). The parts of Refresh: each compares what it
    // showed last with the state, fills its widgets where they differ and
    // calls nothing else of the window. showExercise returns true for a new
    // exercise.
    bool showExercise();
    void showAnswer();
    void showControls();
    void showJumpButton();
    void showScore();
    void showLimit();
    void showTouchPanel();
    void showRoundOnPad();
    QString jumpCaption() const;
    void nameAnswerBox();
    void focusAnswerBox();   // unless the keyboard is at work elsewhere
    void takeAnswerFocus();  // from wherever it is: after a radio button, the limit list

    // The start and the end of a sitting (uPlusszoSitting.cpp): what this
    // start asks for, after the settings are loaded; each change the child
    // makes handed on as the choice in force; the side windows, which hand
    // the keyboard back to the round when they close; the session's end.
    void followStartChoices();
    void handOnChoice(bool operationChanged);
    void followSideWindows();
    void sideWindowClosed();
    void watchSessionEnd();

    game::GameState state_;
    // What the window's parts last showed of the state; empty: not shown yet.
    struct Shown {
        std::optional<int> exercise;  // GameState::ExerciseNumber
        std::optional<std::int32_t> answer;
        std::optional<std::tuple<bool, bool, bool>> controls;  // addition, flying, answer open
        std::optional<bool> readyToJump;
        std::optional<std::tuple<std::int32_t, std::int32_t, std::int32_t>> score;
        std::optional<std::pair<int, std::int32_t>> limit;  // entry, number
        std::optional<std::tuple<bool, bool, int, std::int32_t>> touchPanel;
        std::optional<std::tuple<int, std::int32_t, game::Verdict>> round;
    };
    Shown shown_;
    QTimer* keyReleaseWait_ = nullptr;  // a key's release waiting to be seen as real
    int waitingReleaseKey_ = 0;
    int failedCloses_ = 0;         // closes in a row whose save failed
    bool sessionEnding_ = false;   // the desktop is ending the session
    platform::TouchPanel* touchPanel_ = nullptr;
};

// The program's main window, set when it is created.
extern TfrmPlusszo* frmPlusszo;
