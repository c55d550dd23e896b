/*
 * Runs one exercise from its draw to its verdict and keeps the scene in step with it. NewExercise
 * draws a pair and sets it up, the typed, stepped and dragged inputs all end in SetAnswer, and
 * Launch starts a jump that JumpTick carries on until the answer is judged. LayoutScene recomputes
 * the places from the limit, the pair, the movable number, the sizes and the verdict, so those
 * must be up to date before it runs. Sounds and the judged jump wait in members until the caller
 * takes them.
 */
#include "game/core/GameState.h"

#include "game/core/GameConstants.h"
#include "game/core/Waves.h"

#include <algorithm>

namespace game {

bool GameState::ChooseLimitEntry(int entry, std::int64_t own)
{
    // This check must precede the lookup in LimitEntries, which indexes with the entry unchecked.
    // OwnLimitEntry passes it because its number comes from own instead.
    if (entry != OwnLimitEntry && (entry < 0 || entry >= static_cast<int>(LimitEntries.size())))
        return false;
    // Stored before the number is checked: a refused number of one's own still leaves
    // OwnLimitEntry as the chosen entry, with the old limit_ in force.
    limitEntry_ = entry;
    const std::int64_t limit = entry == OwnLimitEntry ? own : LimitEntries[static_cast<std::size_t>(entry)];
    if (!IsUsableLimit(limit))
        return false;
    limit_ = static_cast<std::int32_t>(limit);
    if (exerciseSet_)
        NewExercise();
    return true;
}

bool GameState::ChooseOperation(bool addition)
{
    // Remembered even when no exercise exists yet, so the first NewExercise already uses it.
    additionChosen_ = addition;
    if (!exerciseSet_ || addition == setup_.addMode)
        return false;
    NewExercise();
    return true;
}

bool GameState::NewExercise()
{
    // The order matters: Setup works on the pair drawn here, and ExerciseSpoken reads the setup_
    // that Setup makes. Clearing the cues before adding the new one keeps sounds of the previous
    // jump from playing ahead of the new exercise.
    const bool answerChanged = DrawPair();
    Setup(additionChosen_);
    soundCues_.clear();
    soundCues_.push_back(ExerciseSpoken());
    return answerChanged;
}

SoundCue GameState::ExerciseSpoken() const
{
    return setup_.addMode ? ExerciseCue(pair_.small, true, pair_.diff) : ExerciseCue(pair_.large, false, pair_.diff);
}

std::vector<SoundCue> GameState::TakeSoundCues()
{
    std::vector<SoundCue> cues;
    // Swapping with an empty vector hands over the cues and empties the member in one step, so no
    // cue is given out twice.
    cues.swap(soundCues_);
    return cues;
}

bool GameState::DrawPair()
{
    // While the practice is off the draws are the plain ones: a fixed seed
    // gives the series it always gave.
    pair_ = practiceMissed_ ? practice_.Draw(limit_, additionChosen_).pair : DrawExercise(limit_);
    answerWay_ = AnswerWay::Typed;
    readyToJump_ = true;
    launched_ = false;
    flying_ = false;
    // Must be reset before Setup places the scene, since LayoutScene puts the figure on its
    // starting island only while there is no verdict.
    verdict_ = Verdict::None;
    return SetAnswer(0);
}

void GameState::Setup(bool addition)
{
    setup_ = SetupFor(pair_, addition);
    SetFacing(setup_.facingRight);
    frame_ = JumpFrame::Standing;
    movableNumber_ = 0;
    // Set before LayoutScene, which does nothing while this is false.
    exerciseSet_ = true;
    ++exerciseNumber_;
    LayoutScene();
}

bool GameState::SetAnswer(std::int64_t answer)
{
    // Clamped while still 64 bits wide, so a huge typed number cannot wrap when narrowed: 40000
    // becomes 30000 and -5 becomes 0. The result is compared after clamping, so stepping up from
    // 30000 reports no change.
    const auto kept = static_cast<std::int32_t>(std::clamp<std::int64_t>(answer, 0, MaxAnswer));
    if (kept == answer_)
        return false;
    answer_ = kept;
    return true;
}

bool GameState::StepAnswer(int direction)
{
    return GiveAnswer(static_cast<std::int64_t>(answer_) + direction, AnswerWay::Stepped);
}

bool GameState::GiveAnswer(std::int64_t answer, AnswerWay way)
{
    if (!SetAnswer(answer))
        return false;
    answerWay_ = way;
    return true;
}

bool GameState::MoveIslandToAnswer()
{
    // During a drag the island's number comes from the mouse, and the answer follows it, not the
    // other way round.
    if (dragging_)
        return false;
    movableNumber_ = answer_;
    LayoutScene();
    return true;
}

bool GameState::AnswerTyped(std::int64_t typed, AnswerWay way)
{
    const bool changed = GiveAnswer(typed, way);
    MoveIslandToAnswer();
    return changed;
}

void GameState::PressIsland(int tag, bool leftButton, int x)
{
    if (!leftButton || !readyToJump_ || tag != MovableTag())
        return;
    dragging_ = true;
    dragStartX_ = x;
}

GameState::DragStep GameState::DragTo(int x)
{
    if (!dragging_)
        return {};
    const NumberLine line = Line();
    // The number is updated first because the placement, the label widths and IslandNumber below
    // all depend on it. Just the movable island and its label are rewritten: the second in an
    // addition, the first in a subtraction.
    movableNumber_ = DraggedNumber(line.Unit(), x, dragStartX_, movableNumber_, limit_);
    // A dragged island keeps its own rounding until the scene is placed again.
    const IslandPlacement place = DraggedIslandPlacement(line, scene_.width, setup_.addMode, movableNumber_,
                                                         IslandWidth, pieces_.NumberWidth(movableNumber_));
    (setup_.addMode ? layout_.island2Left : layout_.island1Left) = place.islandLeft;
    (setup_.addMode ? layout_.label2Left : layout_.label1Left) = place.labelLeft;
    MarkEndLabels(layout_, pieces_.NumberWidth(1), pieces_.NumberWidth(limit_), pieces_.NumberWidth(IslandNumber(1)),
                  pieces_.NumberWidth(IslandNumber(2)));
    return DragStep{true, GiveAnswer(movableNumber_, AnswerWay::Dragged)};
}

void GameState::ReleaseIsland(bool leftButton)
{
    if (leftButton)
        dragging_ = false;
}

void GameState::Launch()
{
    const NumberLine line = Line();
    // The motion is built before the notes, because FlightPlaces takes it together with the
    // figure's present place. The target is the expected result, whatever the answer is.
    motion_ = game::Launch(scene_.width, setup_.addMode, line.X(pair_.small), line.X(pair_.large), line.Unit(),
                           pair_.diff);
    jumpStep_ = 0;
    nextNote_ = 0;
    flightNotes_ = game::FlightNotes(setup_.startNumber, setup_.expected,
                                     FlightPlaces(motion_, figure_, JumpSceneNow(), line, setup_.spriteOffset));
    launched_ = true;
    flying_ = true;
}

JumpScene GameState::JumpSceneNow() const
{
    JumpScene scene;
    scene.islandTop = scene_.IslandTop();
    scene.standingTop = scene.islandTop - pieces_.figureHeight;
    scene.rightmostLeft = scene_.width - FlightRightMargin;
    // The line position is rounded before the offset is taken off: with an offset of 15, a
    // position of 200.5 rounds to the even 200 and gives a left of 185.
    scene.landingLeft = Round(Line().X(setup_.expected)) - setup_.spriteOffset;
    return scene;
}

JumpTickResult GameState::JumpTick(int idleDraw)
{
    const JumpScene scene = JumpSceneNow();
    // State and top are copied before the tick changes them, as CueJumpSounds compares before with
    // after.
    const game::JumpState before = motion_.state;
    const int topBefore = figure_.top;
    const JumpTickResult result = game::JumpTick(motion_, figure_, scene, AnswerIsRight(), idleDraw);
    ++jumpStep_;
    if (result.frame != JumpFrame::Unchanged)
        frame_ = result.frame;
    if (result.judged) {
        readyToJump_ = false;
        // Keeps the distance from the landing place rather than a scene x, so that LayoutScene can
        // find the spot again at another scene width.
        restOffset_ = figure_.left - scene.landingLeft;
        EvaluateAnswer();
    }
    if (result.unlockControls)
        flying_ = false;
    // Comes after the step count and EvaluateAnswer, because the cues depend on jumpStep_ and
    // verdict_.
    CueJumpSounds(before, topBefore, result);
    return result;
}

void GameState::CueJumpSounds(game::JumpState before, int topBefore, const JumpTickResult& result)
{
    if (before == game::JumpState::TakeOff)
        soundCues_.push_back(TakeOffCue());
    // Cues every note that has fallen due, so several can sound at one tick. nextNote_ carries on
    // from tick to tick and relies on the notes being in step order.
    for (; nextNote_ < flightNotes_.size() && flightNotes_[nextNote_].step <= jumpStep_; ++nextNote_)
        soundCues_.push_back(NoteCue(flightNotes_[nextNote_]));
    // A wrong answer's figure falls on past the islands' level into the water.
    const int feetInWater = scene_.WaterTop() - pieces_.figureHeight;
    // True just at the tick that crosses the level: with the water at 300 and a figure 40 high the
    // level is 260, so a move from 255 to 262 splashes and the next one from 262 does not.
    if (before == game::JumpState::Flight && !AnswerIsRight() && topBefore < feetInWater && figure_.top >= feetInWater)
        soundCues_.push_back(FellIntoWaterCue());
    if (result.judged) {
        if (verdict_ == Verdict::Right)
            soundCues_.push_back(LandedRightCue());
        soundCues_.push_back(VerdictCue(verdict_ == Verdict::Right, setup_.expected));
    }
}

void GameState::EvaluateAnswer()
{
    const bool right = AnswerIsRight();
    verdict_ = right ? Verdict::Right : Verdict::Wrong;
    score_.Count(right);
    // The score counts each verdict, but the practice learns of it just while it is switched on.
    if (practiceMissed_)
        practice_.Judged(pair_, setup_.addMode, right);
    judgedJump_ = JudgedJump{setup_.addMode, setup_.addMode ? pair_.small : pair_.large, pair_.diff, limit_, answer_,
                             right, answerWay_};
}

std::optional<GameState::JudgedJump> GameState::TakeJudgedJump()
{
    std::optional<JudgedJump> jump;
    // Swapped rather than moved out, since a moved-from optional still holds a value and the same
    // jump would be reported again.
    jump.swap(judgedJump_);
    return jump;
}

// Does not touch the exercise on show; the next DrawPair is the first to heed it.
void GameState::SetPracticeMissed(bool on) { practiceMissed_ = on; }

void GameState::PlaceFigure(int left, int top) { figure_ = FigurePosition{left, top, static_cast<double>(top)}; }

bool GameState::SetFacing(bool right)
{
    if (right == facingRight_)
        return false;
    facingRight_ = right;
    return true;
}

void GameState::SetPieces(const ScenePieces& pieces)
{
    pieces_ = pieces;
    LayoutScene();
}

void GameState::SetSceneSize(SceneSize size)
{
    scene_ = size;
    LayoutScene();
}

std::int32_t GameState::IslandNumber(int tag) const
{
    // Any tag other than the movable one gives the start number.
    return tag == MovableTag() ? movableNumber_ : setup_.startNumber;
}

void GameState::LayoutScene()
{
    if (!exerciseSet_)
        return;
    SceneInput in;
    in.sceneWidth = scene_.width;
    in.shoreWidth = ShoreWidth;
    in.limit = limit_;
    in.islandTop = scene_.IslandTop();
    in.islandWidth = IslandWidth;
    in.figureHeight = pieces_.figureHeight;
    in.waterTop = scene_.WaterTop();
    in.waveHeight = pieces_.waveHeight;
    in.lbl1Width = pieces_.NumberWidth(1);
    in.lblVegWidth = pieces_.NumberWidth(limit_);
    // Label widths follow the numbers now shown, so movableNumber_ must be set before the layout.
    in.lblHely1Width = pieces_.NumberWidth(IslandNumber(1));
    in.lblHely2Width = pieces_.NumberWidth(IslandNumber(2));
    in.addMode = setup_.addMode;
    in.numSmall = pair_.small;
    in.numLarge = pair_.large;
    in.movableNumber = movableNumber_;
    in.spriteOffset = setup_.spriteOffset;
    layout_ = LayoutSceneFor(in);
    if (verdict_ == Verdict::None) {
        PlaceFigure(layout_.figureLeft, layout_.figureTop);
        return;
    }
    // Judged: the figure stays on the island it landed on, or in the water
    // where it sank, at that place of the new layout.
    const JumpScene scene = JumpSceneNow();
    // With restOffset_ 3 and a new landing place of 300 the figure stands at 303, unless the right
    // margin stops it sooner. After a wrong answer its top is at the islands' top, one figure
    // height lower than when standing.
    PlaceFigure(std::min(scene.landingLeft + restOffset_, scene.rightmostLeft),
                verdict_ == Verdict::Right ? scene.standingTop : scene.islandTop);
}

void GameState::ParkClouds(int windowOuterWidth)
{
    for (std::size_t i = 0; i < clouds_.size(); ++i)
        clouds_[i] = CloudRect{windowOuterWidth * 10, 0, pieces_.clouds[i].width, pieces_.clouds[i].height};
}

void GameState::TickClouds(int windowOuterWidth)
{
    CloudTick(clouds_, pieces_.clouds, SkySize{windowOuterWidth, scene_.width, scene_.height}, firstCloudTick_);
}

void GameState::TickWaves() { waveLeft_ = NextWaveLeft(waveLeft_); }

std::string GameState::VerdictText() const
{
    switch (verdict_) {
    case Verdict::None: break;
    case Verdict::Right: return "A válasz helyes!";
    case Verdict::Wrong: return "A helyes válasz: " + std::to_string(setup_.expected);
    }
    return {};
}

}  // namespace game
