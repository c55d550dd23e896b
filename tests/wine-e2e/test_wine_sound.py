"""The sound service of the Windows build (waveOut) under Wine, heard through
Wine's PulseAudio driver on a server of the test's own: the Linux tests of the
sound service as they are, with the Windows player. Wine adds its own
driver's latency to the loudspeaker's, so a clip may take a little longer to
be heard; with no server Wine finds no device and the service is silent."""

import os
import subprocess
import unittest

# wine_game puts the Linux end-to-end tests' folder on the module path.
from wine_game import wine_env, windows_path

import test_sound  # noqa: E402

WINE_SOON = 0.3  # s: the longest from a request to its clip heard: the first waits for Wine's driver to start


class WineSoundPlayer(test_sound.SoundPlayer):
    own_clock = False

    def __init__(self, env, library=None):
        super().__init__(wine_env(env), library)

    def argv(self, library):
        return ["wine", os.environ["PLUSSZO_WINE_SOUND_PLAYER"]]

    def clip(self, path):
        return windows_path(path)

    def close(self):
        status, error = super().close()
        # Wine's own words: Debian's Wine tells on each start that its 32-bit
        # half is missing, and its ALSA driver, tried when the PulseAudio one
        # finds no server, that it found none either.
        return status, "\n".join(line for line in error.splitlines() if line.strip() and not _wine_notice(line))


def _wine_notice(line):
    return line.startswith("ALSA lib ") or any(
        words in line for words in ("wine32 is missing", "multiarch needs to be enabled", "dpkg --add-architecture",
                                    "apt-get install wine32"))


def setUpModule():
    # The prefix made and Wine's server and services running before the first
    # player starts, as on a desktop: a start of Wine's own services while a
    # clip plays takes the machine from it.
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "wine-run.sh")
    subprocess.run([script, os.environ["WINEPREFIX"], "cmd", "/c", "exit"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Playing(test_sound.Playing):
    Player = WineSoundPlayer
    soon = WINE_SOON


class Silence(test_sound.Silence):
    Player = WineSoundPlayer
    no_library = None  # Windows' winmm is always there


if __name__ == "__main__":
    unittest.main()
