/*
 * Builds the cue for each game event from clip resource names. Effect cues carry a single clip,
 * while voice cues carry one clip per piece supplied by the word functions, in speaking order.
 */
#include "game/core/SoundCues.h"

#include "game/core/SpokenWords.h"


namespace game {

namespace {

SoundCue effect(SoundEvent event, const std::string& name) { return SoundCue{event, false, {EffectClip(name)}}; }

// A wrong verdict with result 10 gives ":/voice/a_helyes_valasz.wav", then ":/voice/tiz.wav".
SoundCue spoken(SoundEvent event, const std::vector<std::string>& pieces)
{
    SoundCue cue{event, true, {}};
    for (const std::string& piece : pieces)
        cue.clips.push_back(VoiceClip(piece));
    return cue;
}

}  // namespace

std::string EffectClip(const std::string& name) { return ":/sounds/" + name + ".wav"; }

std::string VoiceClip(const std::string& piece) { return ":/voice/" + piece + ".wav"; }

std::string NoteName(int note)
{
    // Always two digits, so note 7 becomes "note07"; the closing zero ends the text for the string
    // conversion.
    const char digits[] = {static_cast<char>('0' + note / 10 % 10), static_cast<char>('0' + note % 10), '\0'};
    return std::string("note") + digits;
}

SoundCue ExerciseCue(std::int32_t first, bool addition, std::int32_t second)
{
    return spoken(SoundEvent::ExerciseDrawn, ExerciseWords(first, addition, second));
}

SoundCue TakeOffCue() { return effect(SoundEvent::TakeOff, "spring"); }

SoundCue NoteCue(const FlightNote& note)
{
    // The clip depends on the note alone; the number passed goes along as data.
    SoundCue cue = effect(SoundEvent::NumberPassed, NoteName(note.note));
    cue.number = note.number;
    cue.note = note.note;
    return cue;
}

SoundCue LandedRightCue() { return effect(SoundEvent::LandedRight, "chime"); }

SoundCue FellIntoWaterCue() { return effect(SoundEvent::FellIntoWater, "splash"); }

SoundCue VerdictCue(bool right, std::int32_t result)
{
    return spoken(SoundEvent::VerdictShown, VerdictWords(right, result));
}

}  // namespace game
