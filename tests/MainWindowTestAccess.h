// Test access to the main window and its scene: the window's widgets and the
// scene's pictures by the names the game's design gives them, an exercise of
// the test's choosing, and a key release taken without its wait. The classes
// themselves keep their widgets to themselves.
#pragma once

#include "game/SceneView.h"
#include "game/uPlusszo.h"
#include "tests/GameStateTestAccess.h"

class MainWindowTestAccess {
public:
    explicit MainWindowTestAccess(TfrmPlusszo& window) : w_(window) {}

    QMenuBar* MainMenu1() const { return w_.MainMenu1; }
    TSceneView* pnlFo() const { return w_.pnlFo; }
    QLabel* lblSzamol() const { return w_.lblSzamol; }
    QLineEdit* edtEredm() const { return w_.edtEredm; }
    platform::TUpDown* udEredm() const { return w_.udEredm; }
    QPushButton* spbUj() const { return w_.spbUj; }
    QRadioButton* rbPlusszo() const { return w_.rbPlusszo; }
    QRadioButton* rbKivon() const { return w_.rbKivon; }
    QComboBox* cobMax() const { return w_.cobMax; }
    QLabel* lblOssz() const { return w_.lblOssz; }
    QLabel* lblHelyes() const { return w_.lblHelyes; }
    QLabel* lblHelytelen() const { return w_.lblHelytelen; }
    QPushButton* spbNullaz() const { return w_.spbNullaz; }
    platform::ClockTimer* tmrHullam() const { return w_.tmrHullam; }
    platform::ClockTimer* tmrFelho() const { return w_.tmrFelho; }
    platform::ClockTimer* tmrUgras() const { return w_.tmrUgras; }

    // Sets the exercise pair and prepares the scene for it, as NewExercise does
    // with a drawn pair.
    static void Exercise(TfrmPlusszo& window, bool addition, std::int32_t small, std::int32_t large)
    {
        window.state_.ChooseOperation(addition);
        window.NewExercise();
        game::GameStateTestAccess::SetPair(window.state_, small, large);
        window.state_.Setup(addition);
        window.Refresh();
    }

    // A key released in the answer box with no press of it following: the
    // release counts at once, as it would after its wait for a repeat.
    static void NoRepeatFollows(TfrmPlusszo& window) { window.takeKeyReleaseNow(); }

private:
    TfrmPlusszo& w_;
};

class SceneViewTestAccess {
public:
    explicit SceneViewTestAccess(TSceneView& scene) : s_(scene) {}

    // img1 .. img6 as drawn, facing right, or their mirrored copies.
    const std::array<platform::TPicture, 6>& Frames(bool facingRight) const
    {
        return facingRight ? s_.framesRight_ : s_.framesLeft_;
    }
    // The frame the figure (imgEmber) is painted in now, and the clouds'
    // pictures (imgFelho1 .. imgFelho6).
    const platform::TPicture& FigureFrame() const { return s_.figureFrame(); }
    const std::array<platform::TPicture, 6>& CloudPictures() const { return s_.clouds_; }

private:
    TSceneView& s_;
};
