// The game's state as values: the limit, the exercise, the answer and the
// movable island's number, the drag, the jump with the figure's place, the
// score, and which way the figure faces. The main window shows this state and
// turns the child's input into calls; it keeps no game state of its own.
#pragma once

#include "Clouds.h"
#include "Exercise.h"
#include "JumpMotion.h"
#include "NumberLine.h"
#include "Score.h"

#include <cstdint>
#include <optional>

namespace game {

class GameState {
public:
    // The limit of the numbers, 10 at start. A number typed into the limit list
    // is taken only from 1 to 30000; taking it returns true.
    std::int32_t Limit() const { return limit_; }
    bool TakeLimit(std::int64_t typed);

    // A new exercise: a pair drawn within the limit, the answer back to 0 and
    // the button ready for the jump ("Ugorj!"). Setup then prepares the scene.
    void DrawPair();
    // Asks this pair (small <= large) in place of the drawn one.
    void SetPair(std::int32_t small, std::int32_t large);
    // The addition small + diff or the subtraction large - diff: AddMode,
    // SpriteOffset, Expected, the exercise text, the figure's start number and
    // facing; the movable island at 0.
    void Setup(bool addition);

    std::int32_t NumSmall() const { return pair_.small; }
    std::int32_t NumLarge() const { return pair_.large; }
    std::int32_t NumDiff() const { return pair_.diff; }
    bool AddMode() const { return setup_.addMode; }
    // The correct result, which is also the number the figure jumps to.
    std::int32_t Expected() const { return setup_.expected; }
    int SpriteOffset() const { return setup_.spriteOffset; }
    const ExerciseSetup& Exercise() const { return setup_; }

    // The answer (the up-down's Position), kept within 0 to 30000.
    std::int32_t Answer() const { return answer_; }
    void SetAnswer(std::int64_t answer);
    // The movable island's number. It follows the answer when the input is
    // synchronised (not while a drag holds the island) and at every drag step.
    std::int32_t MovableNumber() const { return movableNumber_; }
    // Brings the island to the answer; false (nothing to move) while dragging.
    bool SyncIslandToInput();

    // A press on the island with the Tag 1 or 2, at x within it: a drag starts
    // with the left button on the movable island while the button reads "Ugorj!".
    void PressIsland(int tag, bool leftButton, int x);
    // The mouse at x within the dragged island: the number it now stands at,
    // which is also the answer; nothing while no drag runs.
    std::optional<std::int32_t> DragTo(int x, double unit);
    void ReleaseIsland(bool leftButton);
    bool Dragging() const { return dragging_; }
    int DragStartX() const { return dragStartX_; }

    // True from a new exercise until its jump has ended: the button reads
    // "Ugorj!" and a press on it jumps; afterwards "Új számítás".
    bool ReadyToJump() const { return readyToJump_; }

    // The launch towards Expected, from the figure where it stands.
    void Launch(int sceneWidth, const NumberLine& line);
    // One tick of the jump. The landing asks AnswerIsRight at this tick.
    JumpTickResult JumpTick(const NumberLine& line, int sceneWidth, int islandTop, int figureHeight, int idleDraw);
    const FigurePosition& Figure() const { return figure_; }
    game::JumpState JumpState() const { return motion_.state; }
    double VelX() const { return motion_.velX; }
    double VelY() const { return motion_.velY; }
    double Gravity() const { return motion_.gravity; }
    double PosY() const { return figure_.posY; }
    // The figure stands at left and top, PosY exactly at top.
    void PlaceFigure(int left, int top);

    // The verdict on the answer as it stands.
    bool AnswerIsRight() const { return IsRightAnswer(answer_, setup_.expected); }
    // Judges the answer and counts the verdict; returns it.
    bool EvaluateAnswer();
    std::int32_t TotalJumps() const { return score_.totalJumps; }
    std::int32_t CorrectCount() const { return score_.correctCount; }
    std::int32_t WrongCount() const { return score_.wrongCount; }
    void ResetScore() { score_.Reset(); }

    // Which way the figure's frames face; turning them returns true when they
    // turned, and the window then mirrors the pictures.
    bool FacingRight() const { return facingRight_; }
    bool SetFacing(bool right);

    // One tick of the clouds; the first one also shifts them by the scene's width.
    void TickClouds(CloudSet& clouds, const CloudPictures& pictures, const SkySize& sky);
    bool FirstCloudTick() const { return firstCloudTick_; }

private:
    std::int32_t limit_ = 10;
    ExercisePair pair_;
    ExerciseSetup setup_;
    std::int32_t answer_ = 0;
    std::int32_t movableNumber_ = 0;
    bool dragging_ = false;
    int dragStartX_ = 0;
    bool readyToJump_ = false;
    JumpMotion motion_;
    FigurePosition figure_;
    Score score_;
    bool facingRight_ = true;
    bool firstCloudTick_ = true;
};

}  // namespace game
