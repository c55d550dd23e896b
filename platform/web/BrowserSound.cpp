// The browser's sound: Web Audio, through the page's Sound.js, which the page
// fetches once the first scene is on the screen and which fetches the clips
// itself (they are files beside the page, not part of the program, which
// would make its start slower). A clip's resource path names its file there:
// ":/sounds/spring.wav" is sounds/spring.wav. Until the script is there, and
// without Web Audio, the game plays in silence.
#include "platform/Sound.h"
#include "platform/SoundSilent.h"

#include <QStringList>

#include <emscripten.h>

namespace {

EM_JS(bool, plusszoSoundAvailable, (), {
    return typeof (window.AudioContext || window.webkitAudioContext) === 'function';
});

// The clips' addresses, one a line.
EM_JS(void, plusszoSoundPlay, (int channel, const char* clips), {
    var names = UTF8ToString(clips).split('\n').filter(function (name) { return name.length > 0; });
    if (window.plusszoSound)
        window.plusszoSound.play(channel, names);
});

EM_JS(void, plusszoSoundStopAll, (), {
    if (window.plusszoSound)
        window.plusszoSound.stopAll();
});

class BrowserSound final : public platform::Sound {
public:
    void Play(platform::SoundChannel channel, const std::vector<QString>& clips) override
    {
        if (!on_)
            return;
        QStringList addresses;
        for (const QString& clip : clips)
            addresses << (clip.startsWith(QLatin1String(":/")) ? clip.mid(2) : clip);
        plusszoSoundPlay(channel == platform::SoundChannel::Effect ? 0 : 1,
                         addresses.join(QLatin1Char('\n')).toUtf8().constData());
    }

    void SetOn(bool on) override
    {
        if (on_ && !on)
            plusszoSoundStopAll();
        on_ = on;
    }

private:
    bool on_ = true;
};

}  // namespace

namespace platform {

std::unique_ptr<Sound> MakeSound()
{
    if (!plusszoSoundAvailable())
        return std::make_unique<SilentSound>();
    return std::make_unique<BrowserSound>();
}

}  // namespace platform
