// The main window: the scene, the control strip with the exercise and the
// answer, the score strip, the menu and the three timers.
//
// Every handler turns its input into one call on the game's state (state_)
// and then shows the new state: the controls here, the scene through pnlFo.
// The answer is held once, by the state; the box and the up-down show it.
//
// The files call one way: uPlusszo.cpp builds the window and connects each
// control to its handler; Enter (uPlusszoKeys.cpp) presses the jump button
// (uPlusszoTimers.cpp); the keyboard, the number pad (uPlusszoTouch.cpp) and
// the jump may call the answer's handlers (uPlusszoInput.cpp) and the
// exercise cycle (uPlusszoExercise.cpp); all of them call the state and the
// shows (uPlusszoShow.cpp), which call nothing else of the window.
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
//   cobMax          the limit list ("10-ig" .. "30000-ig", or a typed number);
//                   its entry is GameState::LimitEntry, which the settings keep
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
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include <cstdint>
#include <optional>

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
    void cobMaxChange();
    void rbPlusszoClick();
    void rbKivonClick();
    void spbNullazClick();
    void Sg1Click();
    void Vsrls1Click();
    void Nevjegy1Click();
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
    void ShowScore();
    void LoadSettings();
    std::optional<SettingsWriteError> SaveSettings();
    void SetFacing(bool right);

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

    // Timers
    platform::ClockTimer* tmrHullam = nullptr;
    platform::ClockTimer* tmrFelho = nullptr;
    platform::ClockTimer* tmrUgras = nullptr;

    // Built and connected (uPlusszo.cpp; the session's end in uPlusszoClose.cpp,
    // the start's choices in uPlusszoStartChoices.cpp)
    void buildMenu();
    void buildControlStrip();
    void buildScoreStrip();
    void buildTimers();
    void arrangeClientArea();
    void nameControls();
    void watchSessionEnd();
    void followStartChoices();            // after the settings are loaded
    void operationChosen(bool subtraction);
    void limitChosen();                   // by the child: the list, its field or the pad
    // The side windows, once they exist, hand the keyboard back when they close
    // (uPlusszoPages.cpp).
    void followSideWindows();
    void sideWindowClosed();

    // The state shown (uPlusszoShow.cpp): these read the state, fill the
    // widgets and call nothing else of the window.
    void showAnswer();
    void showExercise();
    void showJumpButton();
    void showControls();
    void showTouchPanel();
    void showRoundOnPad();
    void nameAnswerBox();
    void focusAnswerBox();   // unless the keyboard is at work elsewhere
    void takeAnswerFocus();  // from wherever it is: after a radio button, the limit list

    // The limit typed into the list's field (uPlusszoExercise.cpp)
    void limitTextEdited(const QString& text);

    // The answer box's keys (uPlusszoInput.cpp)
    void watchAnswerKeys();
    void answerKeyReleased();  // a release that no repeat followed
    void forgetKeyRelease();
    void takeKeyReleaseNow();  // the waiting release counts at once

    // Enter and the digits typed elsewhere (uPlusszoKeys.cpp)
    bool enterMeansJump(const QWidget* focus) const;  // Enter there means the button

    // The number pad for fingers (uPlusszoTouch.cpp): its keys work the
    // controls as a finger or the keyboard would.
    void connectTouchPanel();
    void typeOnAnswer(int key, const QString& text);

    game::GameState state_;
    QTimer* keyReleaseWait_ = nullptr;  // a key's release waiting to be seen as real
    int waitingReleaseKey_ = 0;
    int failedCloses_ = 0;         // closes in a row whose save failed
    bool sessionEnding_ = false;   // the desktop is ending the session
    platform::TouchPanel* touchPanel_ = nullptr;
};

// The program's main window, set when it is created.
extern TfrmPlusszo* frmPlusszo;
