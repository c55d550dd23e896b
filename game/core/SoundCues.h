// What the game sounds, and when: each cue names what happened and the clips
// that go with it, for the window to hand to the sound service as they are.
// Effects (the spring, the notes, the chime, the splash) and the voice (the
// exercise, the verdict) go on two channels that play at once.
#pragma once

#include "game/core/FlightNotes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class SoundEvent {
    ExerciseDrawn,  // a new exercise is on show: it is read out
    TakeOff,        // the figure leaves its island: the spring
    NumberPassed,   // the figure comes over a number in the flight: its note
    LandedRight,    // the figure lands on the right island: the chime
    FellIntoWater,  // the figure's feet reach the water: the splash
    VerdictShown,   // the verdict appears: it is said as it is written
};

struct SoundCue {
    SoundEvent event = SoundEvent::ExerciseDrawn;
    bool voice = false;              // the voice's channel; otherwise the effects'
    std::vector<std::string> clips;  // to play one after another: ":/sounds/spring.wav", ":/voice/het.wav", ...
    std::int32_t number = 0;         // NumberPassed: the number the figure is over
    int note = 0;                    // NumberPassed: 0 (note00, lowest) .. NoteCount - 1
};

// The resource names of the clips: ":/sounds/<name>.wav" and ":/voice/<piece>.wav".
std::string EffectClip(const std::string& name);
std::string VoiceClip(const std::string& piece);
// "note00" .. "note23".
std::string NoteName(int note);

// The cue of each event.
SoundCue ExerciseCue(std::int32_t first, bool addition, std::int32_t second);
SoundCue TakeOffCue();
SoundCue NoteCue(const FlightNote& note);
SoundCue LandedRightCue();
SoundCue FellIntoWaterCue();
SoundCue VerdictCue(bool right, std::int32_t result);

}  // namespace game
