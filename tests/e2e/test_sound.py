"""The program's sound service on a PulseAudio server of the test's own
(pulse.py): clips are heard soon after they are asked for and as long as they
are, the effects and the voice play at once, each channel plays its clips one
after another and a new request replaces what it played, switched off it is
silent, it never makes the caller wait, and with no server or no client
library it plays in silence without a word. The service is driven by
plusszo_sound_player; the clips are tones of their own pitch each, told apart
in the recording by their frequency."""

import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from pulse import PulseServer, Recording, tone_levels, write_tone
from xsession import wait_until

HEARD = 0.05          # RMS (full scale 1.0) above which a tone counts as heard; the clips' is 0.21
SOON = 0.05           # s: the longest from a request to its clip heard, or to the clip it replaces gone
PROMPT = 0.1          # s: the longest a call of the service may take
BLOCK = 220           # samples in a block of the analysis: 10 ms


class SoundPlayer:
    """plusszo_sound_player, answering each command with the moments (in
    time.monotonic's seconds) the call began and returned. A player whose
    clock is not ours (a Windows program under Wine) is timed by its answer:
    it returned when its answer came."""

    own_clock = True

    def __init__(self, env, library=None):
        self.process = subprocess.Popen(self.argv(library), env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True, bufsize=1)

    def argv(self, library):
        return [os.environ["PLUSSZO_SOUND_PLAYER"]] + ([library] if library else [])

    def clip(self, path):
        """The clip's path as the player names it."""
        return path

    def call(self, command, argument, *clips):
        self.process.stdin.write(" ".join([command, argument] + [self.clip(c) for c in clips]) + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().split()
        answered = time.monotonic()
        if len(answer) != 3 or answer[0] != "done":
            raise AssertionError("the player answered %r" % answer)
        start, end = int(answer[1]) / 1e9, int(answer[2]) / 1e9
        return (start, end) if self.own_clock else (answered - (end - start), answered)

    def close(self):
        """Ends the player; its exit status and what it wrote on stderr."""
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        error = self.process.stderr.read()
        self.process.stdout.close()
        self.process.stderr.close()
        return self.process.returncode, error


def clip_folder(test):
    folder = tempfile.mkdtemp(prefix="plusszo-clips-")
    test.addCleanup(shutil.rmtree, folder, True)
    return folder


def tone(folder, frequency, seconds):
    path = os.path.join(folder, "tone%d_%d.wav" % (frequency, int(seconds * 1000)))
    if not os.path.exists(path):
        write_tone(path, frequency, seconds)
    return path


def spans(recording, frequency):
    """The spans (first moment, last moment) in which the tone was heard,
    each moment the start of a 10 ms block."""
    levels = tone_levels(recording.samples(), frequency, BLOCK)
    found, begin = [], None
    for i, level in enumerate(levels + [0.0]):
        if level >= HEARD and begin is None:
            begin = i
        elif level < HEARD and begin is not None:
            found.append((recording.sample_time(begin * BLOCK), recording.sample_time(i * BLOCK)))
            begin = None
    return found


def heard_after(recording, frequency, moment):
    """Waits until the tone has been heard after the moment and has ended;
    its span."""
    def ended():
        found = [s for s in spans(recording, frequency) if s[1] > moment]
        last = recording.sample_time(recording.length() - 1)
        return found[0] if found and last - found[0][1] > 0.05 else None
    return wait_until(ended, what="the %d Hz tone heard and ended" % frequency)


class Playing(unittest.TestCase):
    Player = SoundPlayer
    soon = SOON

    @classmethod
    def setUpClass(cls):
        cls.server = PulseServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def setUp(self):
        self.clips = clip_folder(self)
        self.recording = Recording(self.server)
        self.addCleanup(self.recording.close)
        self.player = self.Player(self.server.env)
        self.addCleanup(self.check_closed)

    def check_closed(self):
        status, error = self.player.close()
        self.assertEqual((status, error), (0, ""))

    def play(self, channel, *clips):
        start, end = self.player.call("play", channel, *clips)
        self.assertLess(end - start, PROMPT, "the call waited")
        return start

    def test_a_clip_is_heard_soon_and_whole_and_its_stream_closes_after(self):
        asked = self.play("effect", tone(self.clips, 500, 0.3))
        begin, end = heard_after(self.recording, 500, asked)
        print("heard %.0f ms after the request, for %.0f ms" % ((begin - asked) * 1000, (end - begin) * 1000))
        self.assertGreater(begin, asked - 0.01)
        self.assertLess(begin - asked, self.soon)
        self.assertAlmostEqual(end - begin, 0.3, delta=0.03)
        # Nothing kept open while nothing plays.
        wait_until(lambda: not self.server.streams(), what="the streams closed")

    def test_the_effects_and_the_voice_play_at_once(self):
        asked = self.play("effect", tone(self.clips, 500, 0.6))
        self.play("voice", tone(self.clips, 1200, 0.6))
        effect = heard_after(self.recording, 500, asked)
        voice = heard_after(self.recording, 1200, asked)
        self.assertGreater(min(effect[1], voice[1]) - max(effect[0], voice[0]), 0.45)

    def test_a_channel_plays_its_clips_one_after_another_in_place_of_what_it_played(self):
        first = self.play("effect", tone(self.clips, 500, 2.0))
        wait_until(lambda: [s for s in spans(self.recording, 500) if s[1] > first], what="the first clip heard")
        second = self.play("effect", tone(self.clips, 2000, 0.3), tone(self.clips, 1200, 0.3))
        high = heard_after(self.recording, 2000, second)
        middle = heard_after(self.recording, 1200, second)
        replaced = [s for s in spans(self.recording, 500) if s[1] > first]
        print("replaced %.0f ms after the request, the new clip heard %.0f ms after it"
              % ((replaced[0][1] - second) * 1000, (high[0] - second) * 1000))
        self.assertEqual(len(replaced), 1, replaced)
        self.assertLess(replaced[0][1] - second, self.soon, "the first clip went on")
        self.assertLess(high[0] - second, self.soon)
        self.assertAlmostEqual(middle[0], high[1], delta=0.03)  # one after the other, no gap
        self.assertAlmostEqual(middle[1] - middle[0], 0.3, delta=0.03)

    def test_switched_off_it_stops_at_once_and_plays_nothing_until_on_again(self):
        first = self.play("effect", tone(self.clips, 500, 2.0))
        self.play("voice", tone(self.clips, 1200, 2.0))
        wait_until(lambda: [s for s in spans(self.recording, 1200) if s[1] > first], what="the voice heard")
        off, _ = self.player.call("on", "0")
        self.play("effect", tone(self.clips, 2000, 0.3))
        self.recording.wait_past(off + 0.6)
        for frequency in 500, 1200:
            span = [s for s in spans(self.recording, frequency) if s[1] > first]
            self.assertEqual(len(span), 1)
            self.assertLess(span[0][1] - off, self.soon, "%d Hz played on" % frequency)
        self.assertEqual([s for s in spans(self.recording, 2000) if s[1] > first], [])
        self.player.call("on", "1")
        again = self.play("effect", tone(self.clips, 2000, 0.3))
        heard_after(self.recording, 2000, again)

    def test_a_request_never_waits_for_the_server(self):
        # The server stops answering while a clip plays: the channel's thread
        # waits on it, the requests come all the same.
        first = self.play("effect", tone(self.clips, 500, 2.0))
        wait_until(lambda: [s for s in spans(self.recording, 500) if s[1] > first], what="the first clip heard")
        os.killpg(self.server.process.pid, signal.SIGSTOP)
        try:
            for frequency in 500, 1200, 2000:
                self.play("effect", tone(self.clips, frequency, 0.3))
                self.play("voice", tone(self.clips, frequency, 0.3))
            self.player.call("on", "0")
            self.player.call("on", "1")
        finally:
            os.killpg(self.server.process.pid, signal.SIGCONT)
        asked = self.play("voice", tone(self.clips, 1200, 0.3))
        heard_after(self.recording, 1200, asked)


class Silence(unittest.TestCase):
    Player = SoundPlayer
    no_library = "libplusszo-no-such-library.so.0"

    def test_without_a_server_or_its_library_requests_pass_in_silence_without_a_word(self):
        clips = clip_folder(self)
        nowhere = os.path.join(clips, "no-server")
        cases = {"no server": (dict(os.environ, PULSE_SERVER="unix:" + nowhere), None)}
        if self.no_library:
            cases["no client library"] = (os.environ, self.no_library)
        for name, (env, library) in cases.items():
            with self.subTest(name):
                player = self.Player(env, library)
                try:
                    for channel in "effect", "voice", "effect", "voice":
                        start, end = player.call("play", channel, tone(clips, 500, 0.3))
                        self.assertLess(end - start, PROMPT)
                    player.call("on", "0")
                    player.call("on", "1")
                    start, end = player.call("play", "effect", tone(clips, 500, 0.3), tone(clips, 1200, 0.3))
                    self.assertLess(end - start, PROMPT)
                finally:
                    self.assertEqual(player.close(), (0, ""))


if __name__ == "__main__":
    unittest.main()
