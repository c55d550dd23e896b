// The sounds the game's state calls for, round by round, with the steps of the
// jump they come at. Design scene: 705 px wide, X(n) = 60.2 n + 80 at limit 10,
// the flight 2 px a step sideways.
#include "game/core/GameState.h"
#include "game/core/SpokenWords.h"
#include "tests/GameStateTestAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace game;

struct Heard {
    int step;
    SoundCue cue;
};

GameState exercise(std::int32_t limit, std::int32_t small, std::int32_t large, bool addition)
{
    GameState state;
    state.ChooseLimitEntry(OwnLimitEntry, limit);
    state.DrawPair();
    GameStateTestAccess::SetPair(state, small, large);
    state.Setup(addition);
    return state;
}

// Jumps with the answer given and takes the cues of every tick until the
// figure stands idle.
std::vector<Heard> jump(GameState& state, std::int32_t answer)
{
    state.SetAnswer(answer);
    state.Launch();
    std::vector<Heard> heard;
    for (int tick = 0; tick < 2000 && state.JumpState() != JumpState::Idle; ++tick) {
        state.JumpTick(0);
        for (SoundCue& cue : state.TakeSoundCues())
            heard.push_back({state.JumpStep(), std::move(cue)});
    }
    return heard;
}

std::vector<SoundEvent> eventsOf(const std::vector<Heard>& heard)
{
    std::vector<SoundEvent> events;
    for (const Heard& h : heard)
        events.push_back(h.cue.event);
    return events;
}

std::vector<Heard> notesOf(const std::vector<Heard>& heard)
{
    std::vector<Heard> notes;
    for (const Heard& h : heard)
        if (h.cue.event == SoundEvent::NumberPassed)
            notes.push_back(h);
    return notes;
}

const Heard& first(const std::vector<Heard>& heard, SoundEvent event)
{
    for (const Heard& h : heard)
        if (h.cue.event == event)
            return h;
    static const Heard none{-1, {}};
    return none;
}

std::vector<std::string> voiceClips(const std::vector<std::string>& pieces)
{
    std::vector<std::string> clips;
    for (const std::string& piece : pieces)
        clips.push_back(VoiceClip(piece));
    return clips;
}

// A new exercise is read out on the voice's channel; cues not taken by the
// next exercise are dropped, and taking them empties the list.
TEST(SoundCues, ANewExerciseIsReadOut)
{
    GameState state;
    state.ChooseLimitEntry(OwnLimitEntry, 100);
    state.NewExercise();
    state.ChooseOperation(false);
    state.NewExercise();
    const std::vector<SoundCue> cues = state.TakeSoundCues();
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].event, SoundEvent::ExerciseDrawn);
    EXPECT_TRUE(cues[0].voice);
    EXPECT_EQ(cues[0].clips, voiceClips(ExerciseWords(state.NumLarge(), false, state.NumLarge() - state.NumSmall())));
    EXPECT_EQ(state.ExerciseSpoken().clips, cues[0].clips);  // the key that says it again
    EXPECT_TRUE(state.TakeSoundCues().empty());
}

// 3 + 5 answered 8: the spring as the figure stretches (step 4), a note over
// each of 4, 5, 6, 7 and 8 rising on the scale, each at the step that brings
// the figure nearer to it than to the number before (30 px, 90 px, ... from
// its start at 2 px a step), then the chime and "A válasz helyes!" at the
// landing.
TEST(SoundCues, ARightRoundOnAShortLine)
{
    GameState state = exercise(10, 3, 8, true);
    const std::vector<Heard> heard = jump(state, 8);
    using E = SoundEvent;
    EXPECT_EQ(eventsOf(heard), (std::vector<E>{E::TakeOff, E::NumberPassed, E::NumberPassed, E::NumberPassed,
                                               E::NumberPassed, E::NumberPassed, E::LandedRight, E::VerdictShown}));
    EXPECT_EQ(heard.front().step, 4);
    EXPECT_EQ(heard.front().cue.clips, std::vector<std::string>{":/sounds/spring.wav"});
    const std::vector<Heard> notes = notesOf(heard);
    const int steps[] = {19, 49, 80, 110, 140};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notes[i].step, steps[i]);
        EXPECT_EQ(notes[i].cue.number, static_cast<std::int32_t>(4 + i));
        EXPECT_EQ(notes[i].cue.note, static_cast<int>(9 + i));
        EXPECT_FALSE(notes[i].cue.voice);
        EXPECT_EQ(notes[i].cue.clips, std::vector<std::string>{EffectClip(NoteName(notes[i].cue.note))});
    }
    EXPECT_EQ(state.FlightNotes().size(), notes.size());
    const Heard& landed = first(heard, E::LandedRight);
    EXPECT_EQ(landed.step, 4 + 153);
    EXPECT_EQ(landed.cue.clips, std::vector<std::string>{":/sounds/chime.wav"});
    const Heard& verdict = first(heard, E::VerdictShown);
    EXPECT_EQ(verdict.step, landed.step);
    EXPECT_TRUE(verdict.cue.voice);
    EXPECT_EQ(verdict.cue.clips, std::vector<std::string>{":/voice/a_valasz_helyes.wav"});
}

// 8 - 5 answered 4: the same way down, the notes falling; the figure comes
// down beside the island and its feet reach the water (14 px below the
// islands' top) before it sinks: the splash, then "A helyes válasz: három".
TEST(SoundCues, AWrongRoundFallsIntoTheWater)
{
    GameState state = exercise(10, 3, 8, false);
    const std::vector<Heard> heard = jump(state, 4);
    const std::vector<Heard> notes = notesOf(heard);
    ASSERT_EQ(notes.size(), 5u);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].cue.number, static_cast<std::int32_t>(7 - i));
        EXPECT_EQ(notes[i].cue.note, static_cast<int>(13 - i));
    }
    EXPECT_EQ(first(heard, SoundEvent::LandedRight).step, -1);
    const Heard& splash = first(heard, SoundEvent::FellIntoWater);
    const Heard& verdict = first(heard, SoundEvent::VerdictShown);
    EXPECT_GT(splash.step, notes.back().step);
    EXPECT_GT(verdict.step, splash.step);
    EXPECT_EQ(splash.cue.clips, std::vector<std::string>{":/sounds/splash.wav"});
    EXPECT_EQ(verdict.cue.clips, voiceClips({"a_helyes_valasz", "harom"}));
    EXPECT_EQ(heard.back().cue.event, SoundEvent::VerdictShown);
}

// 200 + 500 on the line to 1000: the numbers stand 0.6 px apart, far too close
// for a note each: ten notes over the flight, evenly spread, rising; and the
// way back down, falling. A right answer is never taken for a splash.
TEST(SoundCues, TenNotesOverALongLine)
{
    for (const bool addition : {true, false}) {
        SCOPED_TRACE(addition ? "200 + 500" : "700 - 500");
        GameState state = exercise(1000, 200, 700, addition);
        const std::vector<Heard> heard = jump(state, addition ? 700 : 200);
        const std::vector<Heard> notes = notesOf(heard);
        ASSERT_EQ(notes.size(), 10u);
        const int takeOff = first(heard, SoundEvent::TakeOff).step;
        const int landed = first(heard, SoundEvent::LandedRight).step;
        EXPECT_GT(notes.front().step, takeOff);
        EXPECT_LT(notes.back().step, landed);
        const int gap = notes[1].step - notes[0].step;
        EXPECT_GE(gap, MinStepsBetweenNotes);
        for (std::size_t i = 1; i < notes.size(); ++i) {
            EXPECT_NEAR(notes[i].step - notes[i - 1].step, gap, 1);
            EXPECT_EQ(notes[i].cue.note - notes[i - 1].cue.note, addition ? 1 : -1);
        }
        // Each over the number at 25, 75, ... of the 500 from the start, as
        // near as the flight's steps of 2 px (3.3 numbers) come.
        const std::int32_t start = addition ? 200 : 700;
        for (std::size_t i = 0; i < notes.size(); ++i)
            EXPECT_NEAR(notes[i].cue.number, start + (addition ? 1 : -1) * (25 + 50 * static_cast<int>(i)), 3.4);
        EXPECT_EQ(first(heard, SoundEvent::FellIntoWater).step, -1);
    }
}

}  // namespace
