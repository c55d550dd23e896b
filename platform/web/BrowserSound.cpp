// The browser's sound: Web Audio, through the page's Sound.js, which fetches
// the clips itself once the first scene is on the screen (they are files
// beside the page, not part of the program, which would make its start
// slower). A clip's resource path names its file there: ":/sounds/spring.wav"
// is sounds/spring.wav. Without Web Audio (or without the page's script)
// the game plays in silence.
#include "platform/Sound.h"
#include "platform/SoundSilent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>

#include <emscripten.h>

namespace {

EM_JS(bool, plusszoSoundAvailable, (), {
    return !!(window.plusszoSound && window.plusszoSound.available());
});

EM_JS(void, plusszoSoundSceneShown, (), {
    window.plusszoSound.sceneShown();
});

// The clips' addresses, one a line.
EM_JS(void, plusszoSoundPlay, (int channel, const char* clips), {
    var names = UTF8ToString(clips).split('\n').filter(function (name) { return name.length > 0; });
    window.plusszoSound.play(channel, names);
});

EM_JS(void, plusszoSoundStopAll, (), {
    window.plusszoSound.stopAll();
});

// Tells the page once the first frame of the game has been painted: the
// clips may be fetched from then on.
class FirstPaint final : public QObject {
public:
    FirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [] { plusszoSoundSceneShown(); });
        }
        return QObject::eventFilter(watched, event);
    }
};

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
    FirstPaint firstPaint_;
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
