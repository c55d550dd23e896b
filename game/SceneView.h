// The scene: sky with the clouds, shore, water strip with the number line and
// the waves, the two islands with their numbers, the figure and the verdict.
// It is a picture of the game's state, all of it painted in paintEvent:
// Refresh reads the state and asks for the pieces that changed since the last
// call to be repainted where they were and where they now are. The scene
// finds the island under a press itself (the movable one in front) and
// reports the press, the moves and the release as signals, for the main
// window to hand to the state. To a screen reader the verdict is an alert,
// announced when it appears (game/SceneAccessible.cpp).
#pragma once

#include "game/core/GameState.h"
#include "platform/Picture.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

class QPainter;

class TSceneView : public QFrame {
    Q_OBJECT
public:
    TSceneView(const game::GameState& state, QWidget* parent);

    // What the pictures and the number font contribute to the layout.
    game::ScenePieces Pieces();

    // The wave strip: copies of the wave tile as wide as the screen.
    void BuildWaveStrip();
    // The clouds are lightened into the sky's colour once, at start.
    void BlendCloudsWithSky();

    // Shows the state: every piece where the state puts it, in its colours,
    // the figure in its frame facing its way (the frame as drawn, facing
    // right, or its mirrored copy), the verdict centred above the islands or
    // nothing while there is none. Only what changed since the last call is
    // repainted; the verdict is announced to a screen reader as it appears.
    void Refresh();

    // The painted pieces, named as the game's design names them.
    enum class ScenePart {
        pnlPart,   // the shore
        pnlViz,    // the water strip with the number line
        lbl1,      // the number line's "1"
        lblVeg,    // the number line's end, the limit
        lblHely1,  // the number of island 1 ...
        lblHely2,  // ... and of island 2
        imgEmber,  // the figure
        WaveStrip, // the waves (empty until the strip is built)
        pnlHely1,  // island Tag 1: the start of an addition
        pnlHely2,  // island Tag 2: the start of a subtraction
        lblValasz  // the verdict (empty while there is none)
    };
    // Where a painted piece stands in the scene, from the state; empty while
    // it is not shown.
    QRect PartRect(ScenePart part) const;
    // The number a label of the water strip shows, or the verdict's text.
    QString PartText(ScenePart part) const;
    // Where a cloud stands: Clouds, imgFelho1 .. imgFelho6 as index 0 .. 5.
    QRect CloudRect(std::size_t index) const;

signals:
    // The mouse on island 1 or 2 (its Tag), x within the island.
    void IslandPressed(int island, Qt::MouseButton button, int x);
    void IslandMoved(int island, int x);
    void IslandReleased(int island, Qt::MouseButton button);

protected:
    // The sky is the filled background; over it, back to front, the clouds
    // (the first in front of the others), the figure, the verdict, the wave
    // strip, the shore, the water with its numbers (the movable island's in
    // front), the fixed island and the movable one.
    void paintEvent(QPaintEvent* event) override;
    // A press on an island, or within a finger's reach of the movable one
    // (as far as the platform's finger reaches), picks that island; it gets the moves and the releases
    // until the last button is up. Elsewhere the scene takes no press.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click came as a press already.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class SceneViewTestAccess;  // tests read the pieces

    // The painted pieces' pictures: img1 .. img6, the figure's frames as
    // drawn (facing right) and mirrored; the clouds; the wave tile and the
    // strip made of it.
    std::array<platform::TPicture, 6> framesRight_;
    std::array<platform::TPicture, 6> framesLeft_;
    std::array<platform::TPicture, 6> clouds_;
    platform::TPicture imgHullam0;
    platform::TPicture waveStrip_;
    // Each made ready to draw once, then drawn as it is.
    std::array<platform::DrawnPicture, 6> cloudsDrawn_;
    platform::DrawnPicture figureDrawn_;
    platform::DrawnPicture wavesDrawn_;
    // Where each painted piece was last asked to be painted, and what it
    // showed: a change repaints only the old and the new place.
    std::array<QRect, 6> cloudsShown_{};
    QRect figureShown_;
    const platform::TPicture* figureFrameShown_ = nullptr;
    QRect wavesShown_;
    QRect shoreShown_;
    QRect waterShown_;
    std::array<QRect, 2> islandsShown_{};  // island Tag 1 and 2
    // What the shore, the water with its numbers and the islands were placed
    // and coloured from: while it stays, none of them has changed.
    struct PlacedFrom {
        game::SceneSize scene;
        game::SceneLayout layout;
        std::int32_t limit = 0, number1 = 0, number2 = 0;
        int fixedTag = 0;
        bool operator==(const PlacedFrom&) const = default;
    };
    std::optional<PlacedFrom> placedFrom_;
    // The verdict as last shown, from the state: its text (empty while there
    // is none), its colour and its place; and what they were made from.
    struct VerdictFrom {
        game::Verdict verdict = game::Verdict::None;
        std::int32_t expected = 0;
        int sceneWidth = 0;
        int islandTop = 0;
        bool operator==(const VerdictFrom&) const = default;
    };
    VerdictFrom verdictFrom_;
    QString verdictText_;
    QColor verdictColour_;
    QRect verdictShown_;
    QFont verdictFont_;
    // The island a press picked (1 or 2), until its last button is up; 0
    // while none.
    int pressedIsland_ = 0;
    // The numbers' font and a number label's height in it.
    QFont numberFont_;
    int numberHeight_ = 0;

    static ScenePart island(int tag) { return tag == 1 ? ScenePart::pnlHely1 : ScenePart::pnlHely2; }
    // The island a press at this point picks, 0 for none.
    int islandAt(const QPoint& point, double fingerReach) const;
    // x within the island, as the island's own mouse events would give it.
    int withinIsland(int tag, const QMouseEvent& event) const;
    void paintIslands(QPainter& painter, const QRect& dirty);
    // The parts of Refresh: each repaints what changed of its pieces.
    void refreshFigure();
    void refreshPlaces();
    void refreshVerdict();
    // A number label's place on the water strip, the water at left.
    QRect numberRect(const QRect& water, int left, std::int32_t n) const;
    void paintNumbers(QPainter& painter, const QRect& dirty);
    // The frame the state's figure shows, facing its way.
    const platform::TPicture& figureFrame() const;
    // Repaints a painted piece's place. At a screen scale that is not whole
    // (a browser's zoom, a phone's pixels, a game shown below 100%) a piece's
    // edge falls within screen pixels that its place alone, rounded to them,
    // may leave out, and a piece that moved away would leave a line of them
    // behind: there the screen pixel around the place is repainted too
    // (platform::RepaintMargin).
    void updatePiece(const QRect& place);
    // Repaints where a painted piece was and where it is now.
    void repaintMoved(QRect& shown, const QRect& now);

    const game::GameState& state_;
};
