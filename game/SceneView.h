// The scene: sky with the clouds, shore, water strip with the number line and
// the waves, the two islands with their numbers, the figure and the verdict.
// It is a picture of the game's state: every Show... call only reads the state
// and moves, fills or hides the pieces; a press, move or release on an island
// is reported as a signal, for the main window to hand to the state.
#pragma once

#include "game/core/GameState.h"
#include "platform/Picture.h"

#include <QFrame>
#include <QLabel>

#include <array>

class TSceneView : public QFrame {
    Q_OBJECT
public:
    TSceneView(const game::GameState& state, QWidget* parent);

    // What the pictures and the number font contribute to the layout.
    game::ScenePieces Pieces();

    // The wave strip: copies of the wave tile as wide as the screen.
    void BuildWaveStrip();
    // The clouds are lightened into the sky's colour once, at start.
    void BlendWithSky(platform::TImage* image);
    // The figure's six frames facing the state's way: turned over in place
    // when the state's facing changes. The figure on show keeps its copy.
    void ShowFacing();

    // The exercise: which island is fixed (black) and which movable (green),
    // the fixed island's number and the figure standing in its first frame.
    void ShowExercise();
    // Every piece where the state's layout puts it, numbers and figure included.
    void ShowScene();
    // The figure where the state has it, in its frame, facing its way.
    void ShowFigure();
    // The verdict above the islands, or nothing while there is none.
    void ShowVerdict();
    void ShowClouds();
    void ShowWaves();

    // The pieces, named as the game's design names them.
    QFrame* pnlPart = nullptr;      // the shore
    QFrame* pnlViz = nullptr;       // the water strip with the number line
    QLabel* lbl1 = nullptr;         // the number line's "1"
    QLabel* lblVeg = nullptr;       // the number line's end, the limit
    QLabel* lblHely1 = nullptr;     // the number of island 1 ...
    QLabel* lblHely2 = nullptr;     // ... and of island 2
    QFrame* pnlHely1 = nullptr;     // island Tag 1: the start of an addition
    QFrame* pnlHely2 = nullptr;     // island Tag 2: the start of a subtraction
    platform::TImage* imgEmber = nullptr;  // the figure
    QLabel* lblValasz = nullptr;    // the verdict
    platform::TImage* WaveStrip = nullptr;
    platform::TImage* imgHullam0 = nullptr;  // the wave tile
    std::array<platform::TImage*, 6> imgFrames{};  // img1 .. img6, the figure's frames
    platform::TImage*& img1 = imgFrames[0];
    std::array<platform::TImage*, 6> Clouds{};  // imgFelho1 .. imgFelho6

signals:
    // The mouse on pnlHely1 or pnlHely2, x within the island.
    void IslandPressed(QFrame* island, Qt::MouseButton button, int x);
    void IslandMoved(QFrame* island, int x);
    void IslandReleased(QFrame* island, Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The sky is the filled background; the panel draws nothing more, as the
    // wave strip has it repainted under itself at every step.
    void paintEvent(QPaintEvent*) override {}

private:
    QFrame* island(int tag) const { return tag == 1 ? pnlHely1 : pnlHely2; }
    QLabel* islandLabel(int tag) const { return tag == 1 ? lblHely1 : lblHely2; }
    void showNumber(QLabel* label, std::int32_t n);

    const game::GameState& state_;
    bool framesFaceRight_ = true;  // as the pictures were drawn
    game::JumpFrame shownFrame_ = game::JumpFrame::Standing;  // the figure's picture ...
    bool shownFacingRight_ = true;                            // ... and its facing
};
