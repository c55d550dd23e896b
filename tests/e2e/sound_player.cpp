// Drives the program's sound service for the sound tests:
//   plusszo_sound_player [library]
// (library: the PulseAudio client library to load; the program's own by
// default). Reads one command a line from standard input:
//   play effect|voice CLIP...   plays the clips on the channel
//   on 1|0                      switches the sound on or off
// and answers each with "done START END": the moments (CLOCK_MONOTONIC, in
// nanoseconds) the call began and returned. At the end of the input the
// service is ended and the program exits.
#include "platform/Sound.h"
#include "platform/SoundPulse.h"

#include <QString>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

long long now()
{
    timespec moment{};
    clock_gettime(CLOCK_MONOTONIC, &moment);
    return moment.tv_sec * 1000000000LL + moment.tv_nsec;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2)
        return 2;
    auto sound = argc == 2 ? platform::MakePulseSound(argv[1]) : platform::MakeSound();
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
