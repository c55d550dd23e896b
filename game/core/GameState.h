// The game's state as values: the limit, the exercise, the answer and the
// movable island's number, the drag, the jump with the figure's place, the
// verdict and the score, which way the figure faces, and the scene it all
// stands in: its size, where every piece goes, the clouds and the waves.
// The main window turns the child's input into one call here and then shows
// what this state holds; it keeps no game state of its own.
#pragma once

#include "game/core/Clouds.h"
#include "game/core/Exercise.h"
#include "game/core/FlightNotes.h"
#include "game/core/Journal.h"
#include "game/core/JumpMotion.h"
#include "game/core/LimitEntries.h"
#include "game/core/MissedPractice.h"
#include "game/core/NumberLine.h"
#include "game/core/SceneGeometry.h"
#include "game/core/Score.h"
#include "game/core/SoundCues.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The verdict on the last jump, given once, at the tick it lands or sinks.
enum class Verdict { None, Right, Wrong };

class GameState {
public:
    // The limit of the numbers, 10 at start.
    std::int32_t Limit() const { return limit_; }
    // The limit list's choice, from the list, its field, the settings, a link
    // or the number pad: an entry of LimitEntries (0 for "10-ig" .. 10 for
    // "30000-ig") takes its number; OwnLimitEntry takes the number of one's
    // own, only from 1 to 30000. A limit taken draws a new exercise (once
    // there is one) and returns true; an entry the list does not have changes
    // nothing, and a number that is no limit keeps the limit in force.
    bool ChooseLimitEntry(int entry, std::int64_t own = 0);
    // The entry chosen last, which the settings keep (OwnLimitEntry for a number of one's own).
    int LimitEntry() const { return limitEntry_; }

    // The operation the child chose; the next exercise is of that kind. When
    // the exercise on show is of the other kind, a new one is drawn (once
    // there is one) and choosing returns true.
    bool AdditionChosen() const { return additionChosen_; }
    bool ChooseOperation(bool addition);

    // The next exercise, of the chosen kind: a pair drawn, then set up.
    // Returns true when the answer changed.
    bool NewExercise();
    // Counts the exercises set up, so that a view tells a new one from the
    // last even when it is the same sum; 0 before the first.
    int ExerciseNumber() const { return exerciseNumber_; }

    // A new exercise: a pair drawn within the limit, the answer back to 0, no
    // verdict, the button ready for the jump ("Ugorj!"). Setup then prepares
    // the scene. Returns true when the answer changed.
    bool DrawPair();
    // The addition small + diff or the subtraction large - diff: AddMode,
    // SpriteOffset, Expected, the exercise text, the figure's start number and
    // facing; the movable island at 0 and every piece of the scene placed.
    void Setup(bool addition);

    std::int32_t NumSmall() const { return pair_.small; }
    std::int32_t NumLarge() const { return pair_.large; }
    bool AddMode() const { return setup_.addMode; }
    // The correct result, which is also the number the figure jumps to.
    std::int32_t Expected() const { return setup_.expected; }
    const ExerciseSetup& Exercise() const { return setup_; }

    // The answer (what the answer box and the up-down show), kept within 0 to
    // 30000. Setting or stepping it returns true when it changed.
    std::int32_t Answer() const { return answer_; }
    bool SetAnswer(std::int64_t answer);
    bool StepAnswer(int direction);
    // The movable island's number. It follows the answer when the input is
    // brought in step (not while a drag holds the island) and at every drag step.
    std::int32_t MovableNumber() const { return movableNumber_; }
    // Brings the island to the answer and places it; false (nothing moved) while dragging.
    bool MoveIslandToAnswer();
    // A number typed into the answer box, read at the key's release: the
    // answer, then the island follows it. Returns true when the answer changed.
    bool AnswerTyped(std::int64_t typed, AnswerWay way = AnswerWay::Typed);
    // How the answer in force was last given: typed (or from the number pad,
    // as its caller says), stepped with the up-down, or dragged with the island.
    // A call that leaves the answer as it was (a key released after a drag)
    // keeps the way; a new exercise's 0 counts as typed.
    AnswerWay LastAnswerWay() const { return answerWay_; }

    // The movable island: Tag 2 (pnlHely2) in an addition, Tag 1 in a
    // subtraction; the fixed one, where the figure starts, is the other.
    int MovableTag() const { return setup_.addMode ? 2 : 1; }
    int FixedTag() const { return setup_.addMode ? 1 : 2; }
    // A press on the island with the Tag 1 or 2, at x within it: a drag starts
    // with the left button on the movable island while the button reads "Ugorj!".
    void PressIsland(int tag, bool leftButton, int x);
    // The mouse at x within the dragged island: the island steps to the number
    // it now stands at, which is also the answer.
    struct DragStep {
        bool dragging = false;       // a drag runs: the island was placed
        bool answerChanged = false;  // the answer box shows a new number
    };
    DragStep DragTo(int x);
    void ReleaseIsland(bool leftButton);
    bool Dragging() const { return dragging_; }

    // True from a new exercise until its jump has ended: the button reads
    // "Ugorj!" and a press on it jumps; afterwards "Új számítás".
    bool ReadyToJump() const { return readyToJump_; }
    // The answer can be changed until the launch, and again at the next
    // exercise: the box and the up-down are locked in between.
    bool AnswerOpen() const { return !launched_; }
    // From the launch until the figure stands idle, the button, the limit list
    // and the operations are locked as well.
    bool Flying() const { return flying_; }

    // The launch towards Expected, from the figure where it stands.
    void Launch();
    // One tick of the jump. The tick that lands or sinks the figure judges the
    // answer as it stands then and counts the verdict. idleDraw (0 to 99) is
    // used only by the idle gestures.
    JumpTickResult JumpTick(int idleDraw);
    // Where the figure stands. A new layout of the scene (a resize) puts it on
    // its island before the jump, and where it landed or sank after the verdict.
    const FigurePosition& Figure() const { return figure_; }
    // The figure's frame: standing at a new exercise, then as the jump's ticks
    // change it. It faces the way FacingRight says.
    JumpFrame Frame() const { return frame_; }
    game::JumpState JumpState() const { return motion_.state; }
    // The jump's steps so far: 0 at the launch, 1 after its first tick.
    int JumpStep() const { return jumpStep_; }
    // The notes of the jump launched last, with the steps they sound at.
    const std::vector<FlightNote>& FlightNotes() const { return flightNotes_; }

    // The sounds due, in order, since they were last taken: a new exercise
    // read out, and from the jump's ticks the take-off, each note of the
    // flight, the landing or the splash, and the verdict. A new exercise
    // drops those not taken. The window hands them to the sound service
    // after each call that may have made some (NewExercise, JumpTick).
    std::vector<SoundCue> TakeSoundCues();
    // The exercise on show read out, for the key that says it again.
    SoundCue ExerciseSpoken() const;

    game::Verdict Verdict() const { return verdict_; }
    // The jump judged last, for the journal, taken once: nothing until the
    // next verdict. The window adds the time to it and appends it.
    struct JudgedJump {
        bool addition = true;
        std::int32_t first = 0, second = 0;  // as the exercise writes them: 7 and 3 in "7+3=", 10 and 3 in "10-3="
        std::int32_t limit = 10;
        std::int32_t answer = 0;
        bool right = false;
        AnswerWay way = AnswerWay::Typed;
    };
    std::optional<JudgedJump> TakeJudgedJump();

    // Practising the missed exercises ("Gyakorold a hibákat"): while on, an
    // exercise answered wrong comes back after a few others, mixed among new
    // ones, until it has been answered right twice. Off at start; while off
    // the exercises are drawn as they always were.
    void SetPracticeMissed(bool on);
    bool PracticeMissed() const { return practiceMissed_; }
    // The verdict as the scene writes it (UTF-8): "A válasz helyes!", or the
    // right result after a wrong answer; empty while there is none.
    std::string VerdictText() const;
    std::int32_t TotalJumps() const { return score_.totalJumps; }
    std::int32_t CorrectCount() const { return score_.correctCount; }
    std::int32_t WrongCount() const { return score_.wrongCount; }
    void ResetScore() { score_.Reset(); }

    // Which way the figure's frames face; turning them returns true when they
    // turned, and the window then mirrors the pictures.
    bool FacingRight() const { return facingRight_; }
    bool SetFacing(bool right);

    // The scene: the pieces' sizes once, the scene's size whenever the window
    // is resized (which places every piece again, the figure on its island).
    void SetPieces(const ScenePieces& pieces);
    const ScenePieces& Pieces() const { return pieces_; }
    void SetSceneSize(SceneSize size);
    SceneSize Scene() const { return scene_; }
    // Where numbers stand on the line: X(n) is the scene x of the centre of
    // an island standing at n.
    NumberLine Line() const { return NumberLine{scene_.WaterWidth(), ShoreWidth, limit_}; }
    // Where every piece of the scene stands (the figure: see Figure()).
    const SceneLayout& Layout() const { return layout_; }
    // The number shown in each island's label (Tag 1 and 2).
    std::int32_t IslandNumber(int tag) const;

    // The clouds wait right of the window until their first tick.
    void ParkClouds(int windowOuterWidth);
    // One tick of the clouds; the first one also shifts them by the scene's width.
    void TickClouds(int windowOuterWidth);
    const CloudSet& Clouds() const { return clouds_; }
    bool FirstCloudTick() const { return firstCloudTick_; }
    // One tick of the waves: the strip's left edge, scrolling right.
    void TickWaves();
    int WaveLeft() const { return waveLeft_; }

private:
    friend class GameStateTestAccess;  // tests ask for chosen pairs

    bool AnswerIsRight() const { return IsRightAnswer(answer_, setup_.expected); }
    // The answer given one way: the way is kept when the answer changed.
    bool GiveAnswer(std::int64_t answer, AnswerWay way);
    void EvaluateAnswer();
    void CueJumpSounds(game::JumpState before, int topBefore, const JumpTickResult& result);
    void LayoutScene();
    void PlaceFigure(int left, int top);
    JumpScene JumpSceneNow() const;

    std::int32_t limit_ = 10;
    int limitEntry_ = 0;
    bool additionChosen_ = true;
    ExercisePair pair_;
    ExerciseSetup setup_;
    bool exerciseSet_ = false;  // a first exercise is set up: the scene can be placed
    int exerciseNumber_ = 0;
    std::int32_t answer_ = 0;
    std::int32_t movableNumber_ = 0;
    bool dragging_ = false;
    int dragStartX_ = 0;
    bool readyToJump_ = false;
    bool launched_ = false;  // this exercise's jump has begun
    bool flying_ = false;    // ... and the figure does not stand idle yet
    int restOffset_ = 0;     // px, where the judged figure stands from the landing place
    JumpMotion motion_;
    int jumpStep_ = 0;
    std::vector<game::FlightNote> flightNotes_;
    std::size_t nextNote_ = 0;   // the first of flightNotes_ not yet cued
    std::vector<SoundCue> soundCues_;
    FigurePosition figure_;
    JumpFrame frame_ = JumpFrame::Standing;
    game::Verdict verdict_ = Verdict::None;
    Score score_;
    bool facingRight_ = true;
    ScenePieces pieces_;
    SceneSize scene_;
    SceneLayout layout_;
    CloudSet clouds_{};
    bool firstCloudTick_ = true;
    int waveLeft_ = 0;
    AnswerWay answerWay_ = AnswerWay::Typed;
    bool practiceMissed_ = false;
    MissedPractice practice_;  // kept while the practice is off, for when it is on again
    std::optional<JudgedJump> judgedJump_;
};

}  // namespace game
