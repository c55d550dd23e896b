#include "GameState.h"

#include "GameConstants.h"

#include <algorithm>

namespace game {

bool GameState::TakeLimit(std::int64_t typed)
{
    if (!IsUsableLimit(typed))
        return false;
    limit_ = static_cast<std::int32_t>(typed);
    return true;
}

void GameState::DrawPair()
{
    pair_ = DrawExercise(limit_);
    answer_ = 0;
    readyToJump_ = true;
}

void GameState::SetPair(std::int32_t small, std::int32_t large) { pair_ = ExercisePair{small, large, large - small}; }

void GameState::Setup(bool addition)
{
    setup_ = SetupFor(pair_, addition);
    movableNumber_ = 0;
}

void GameState::SetAnswer(std::int64_t answer)
{
    answer_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(answer, 0, MaxAnswer));
}

bool GameState::SyncIslandToInput()
{
    if (dragging_)
        return false;
    movableNumber_ = answer_;
    return true;
}

void GameState::PressIsland(int tag, bool leftButton, int x)
{
    const bool movable = (tag == 2 && setup_.addMode) || (tag == 1 && !setup_.addMode);
    if (!leftButton || !readyToJump_ || !movable)
        return;
    dragging_ = true;
    dragStartX_ = x;
}

std::optional<std::int32_t> GameState::DragTo(int x, double unit)
{
    if (!dragging_)
        return std::nullopt;
    movableNumber_ = DraggedNumber(unit, x, dragStartX_, movableNumber_, limit_);
    SetAnswer(movableNumber_);
    return movableNumber_;
}

void GameState::ReleaseIsland(bool leftButton)
{
    if (leftButton)
        dragging_ = false;
}

void GameState::Launch(int sceneWidth, const NumberLine& line)
{
    motion_ = game::Launch(sceneWidth, setup_.addMode, line.X(pair_.small), line.X(pair_.large), line.Unit(), pair_.diff);
}

JumpTickResult GameState::JumpTick(const NumberLine& line, int sceneWidth, int islandTop, int figureHeight,
                                   int idleDraw)
{
    JumpScene scene;
    scene.islandTop = islandTop;
    scene.standingTop = islandTop - figureHeight;
    scene.rightmostLeft = sceneWidth - FlightRightMargin;
    scene.landingLeft = Round(line.X(setup_.expected)) - setup_.spriteOffset;
    const JumpTickResult result = game::JumpTick(motion_, figure_, scene, AnswerIsRight(), idleDraw);
    if (result.judged)
        readyToJump_ = false;
    return result;
}

void GameState::PlaceFigure(int left, int top) { figure_ = FigurePosition{left, top, static_cast<double>(top)}; }

bool GameState::EvaluateAnswer()
{
    const bool right = AnswerIsRight();
    score_.Count(right);
    return right;
}

bool GameState::SetFacing(bool right)
{
    if (right == facingRight_)
        return false;
    facingRight_ = right;
    return true;
}

void GameState::TickClouds(CloudSet& clouds, const CloudPictures& pictures, const SkySize& sky)
{
    CloudTick(clouds, pictures, sky, firstCloudTick_);
}

}  // namespace game
