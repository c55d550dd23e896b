// The game heard: the cues the state makes as a round goes (the exercise read
// out, the spring, a note over each number, the chime or the splash, the
// verdict said) handed to the sound service, played from Refresh, which every
// handler calls after its state call; and "Hang", the switch that silences it.
#include "game/uPlusszo.h"

#include "platform/Sound.h"

#include <QSignalBlocker>

#include <utility>

namespace {

void play(platform::Sound& sound, const game::SoundCue& cue)
{
    std::vector<QString> clips;
    clips.reserve(cue.clips.size());
    for (const std::string& clip : cue.clips)
        clips.push_back(QString::fromStdString(clip));
    sound.Play(cue.voice ? platform::SoundChannel::Voice : platform::SoundChannel::Effect, clips);
}

}  // namespace

// Given once the window has its first exercise, which is read out then.
void TfrmPlusszo::SetSound(std::unique_ptr<platform::Sound> sound)
{
    sound_ = std::move(sound);
    if (!sound_)
        return;
    sound_->SetOn(soundOn_);
    state_.TakeSoundCues();
    SayExerciseAgain();
}

void TfrmPlusszo::Hang1Click(bool on)
{
    soundOn_ = on;
    if (sound_)
        sound_->SetOn(on);
    showSoundSwitch();
}

void TfrmPlusszo::SayExerciseAgain()
{
    if (sound_ && soundOn_)
        play(*sound_, state_.ExerciseSpoken());
}

// The cues are taken even while the sound is off, so that none waits to be
// heard when it is switched on again.
void TfrmPlusszo::playSoundCues()
{
    const std::vector<game::SoundCue> cues = state_.TakeSoundCues();
    if (!sound_ || !soundOn_)
        return;
    for (const game::SoundCue& cue : cues)
        play(*sound_, cue);
}

// A menu bar draws no check mark of its own: while the sound is off the
// entry says so ("Hang: ki"); a screen reader hears its checked state.
void TfrmPlusszo::showSoundSwitch()
{
    if (Hang1 == nullptr)
        return;
    if (Hang1->isChecked() != soundOn_) {
        const QSignalBlocker quiet(Hang1);
        Hang1->setChecked(soundOn_);
    }
    const QString text = soundOn_ ? QStringLiteral("Hang") : QStringLiteral("Hang: ki");
    if (Hang1->text() != text)
        Hang1->setText(text);
}
