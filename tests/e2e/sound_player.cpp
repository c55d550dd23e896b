// Drives the program's sound service for the sound tests:
//   plusszo_sound_player [library]
// (library, on Linux: the PulseAudio client library to load; the program's
// own by default). Reads one command a line from standard input:
//   play effect|voice CLIP...   plays the clips on the channel
//   on 1|0                      switches the sound on or off
// and answers each with "done START END": the moments (the steady clock, on
// Linux CLOCK_MONOTONIC, in nanoseconds) the call began and returned. At the end of the input the
// service is ended and the program exits.
#include "platform/Sound.h"
#ifndef _WIN32
#include "platform/desktop/SoundPulse.h"
#endif

#include <QString>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

long long now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::unique_ptr<platform::Sound> makeSound(int argc, [[maybe_unused]] char** argv)
{
#ifndef _WIN32
    if (argc == 2)
        return platform::MakePulseSound(argv[1]);
#endif
    return argc == 1 ? platform::MakeSound() : nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto sound = makeSound(argc, argv);
    if (!sound)
        return 2;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command, argument;
        words >> command >> argument;
        std::vector<QString> clips;
        for (std::string clip; words >> clip;)
            clips.push_back(QString::fromStdString(clip));
        const long long start = now();
        if (command == "play" && (argument == "effect" || argument == "voice"))
            sound->Play(argument == "effect" ? platform::SoundChannel::Effect : platform::SoundChannel::Voice, clips);
        else if (command == "on" && (argument == "0" || argument == "1"))
            sound->SetOn(argument == "1");
        else
            return 2;
        const long long end = now();
        std::printf("done %lld %lld\n", start, end);
        std::fflush(stdout);
    }
}
