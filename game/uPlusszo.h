// The main window: the scene with the number line, the exercise and the score.
#pragma once

#include "GameState.h"
#include "Picture.h"
#include "UpDown.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>

#include <array>
#include <cstdint>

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
    void FormClose();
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
    void udEredmMouseUp();
    void pnlHely2MouseDown(QFrame* island, Qt::MouseButton button, int x);
    void pnlHely2MouseMove(QFrame* island, int x);
    void pnlHely2MouseUp(QFrame* island, Qt::MouseButton button);
    void tmrUgrasTimer();
    void tmrHullamTimer();
    void tmrFelhoTimer();

    // Own operations
    void NewExercise();
    void SetupAddition();
    void SetupSubtraction();
    void LayoutScene();
    double NumberToX(std::int32_t n) const;
    void EvaluateAnswer();
    void ResetScore();
    void ShowScore();
    void SyncIslandToInput();
    void LoadSettings();
    void SaveSettings();
    void BuildWaveStrip();
    void BlendWithSky(platform::TImage* image);
    void SetFacing(bool right);
    void MirrorImage(platform::TImage* image);

    // The game's state: the window shows it and turns input into calls on it.
    game::GameState& State() { return state_; }
    const game::GameState& State() const { return state_; }

    // Menu
    QMenuBar* MainMenu1 = nullptr;
    QAction* Sg1 = nullptr;
    QAction* Vsrls1 = nullptr;
    QAction* Nevjegy1 = nullptr;

    // The scene
    QFrame* pnlFo = nullptr;
    QFrame* pnlPart = nullptr;
    QFrame* pnlViz = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lblVeg = nullptr;
    QLabel* lblHely1 = nullptr;
    QLabel* lblHely2 = nullptr;
    QFrame* pnlHely1 = nullptr;
    QFrame* pnlHely2 = nullptr;
    platform::TImage* imgEmber = nullptr;
    QLabel* lblValasz = nullptr;
    platform::TImage* WaveStrip = nullptr;
    platform::TImage* imgHullam0 = nullptr;
    std::array<platform::TImage*, 6> imgFrames{};  // img1 .. img6
    platform::TImage*& img1 = imgFrames[0];
    platform::TImage*& img2 = imgFrames[1];
    platform::TImage*& img3 = imgFrames[2];
    platform::TImage*& img4 = imgFrames[3];
    platform::TImage*& img5 = imgFrames[4];
    platform::TImage*& img6 = imgFrames[5];
    std::array<platform::TImage*, 6> Clouds{};  // imgFelho1 .. imgFelho6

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
    QTimer* tmrHullam = nullptr;
    QTimer* tmrFelho = nullptr;
    QTimer* tmrUgras = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildScene();
    void buildControlStrip();
    void buildScoreStrip();
    void buildTimers();
    void arrangeClientArea();
    void showFrame(const platform::TImage* frame);
    void limitTextEdited(const QString& text);
    bool entersAnswer(const QWidget* focus) const;  // Enter there means the button
    void focusAnswerBox();   // unless the keyboard is at work elsewhere
    void takeAnswerFocus();  // from wherever it is: after a radio button, the limit list
    void nameControls();
    void nameAnswerBox();
    QFrame* movableIsland() const;
    QLabel* movableLabel() const;
    game::NumberLine numberLine() const;
    void showMovableNumber();
    void showFigure();
    void showEndLabels();  // "1" and the limit, unless an island's label covers part of them
    void showJumpButton();
    game::CloudPictures cloudPictureSizes() const;

    void watchSessionEnd();

    game::GameState state_;
    int failedCloses_ = 0;         // closes in a row whose save failed
    bool sessionEnding_ = false;   // the desktop is ending the session
    bool sceneReady_ = false;  // LayoutScene may run: Limit set, wave strip built
    QSize sceneSize_;          // pnlFo's size the bottom anchors were applied for
};

// The program's main window, set when it is created.
extern TfrmPlusszo* frmPlusszo;
