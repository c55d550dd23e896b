"""The real program heard: on a PulseAudio server of the test's own (a null
sink, recorded from its monitor), a round reads the exercise out, and the
jump sounds its spring, a note over each number passed at the step that
passes it (heard_notes tells them apart), the chime and the verdict;
a wrong one ends in the splash and the right result said; with "Hang" off
the round is silent; with no server at all it plays on as before."""

import time
import unittest

from game import Game
from heard_notes import due_steps, flight
from heard_notes import heard as heard_in
from pulse import RATE, PulseServer, Recording
from xsession import wait_until

BLOCK = 220       # samples: 10 ms
HEARD = 0.01      # RMS (full scale 1.0) of a block that is heard; the clips stand near 0.08
PAUSE = 3         # blocks of silence that part one sound from the next
NOTE_COUNT = 24   # the flight's notes, note00 .. note23 of a rising scale
NOTE_ON_TIME = 0.05  # s: the most a note may be heard from the step that passes its number
QUIET_BEFORE_JUMP = 0.3  # s of silence recorded before the jump


def loud_blocks(recording, since):
    """Whether each 10 ms block from the moment since on is heard."""
    samples = recording.samples()[recording.sample_at(since):]
    blocks = []
    for begin in range(0, len(samples) - BLOCK + 1, BLOCK):
        part = samples[begin:begin + BLOCK]
        blocks.append((sum(x * x for x in part) / BLOCK) ** 0.5 / 32768 > HEARD)
    return blocks


def sounds(blocks):
    """The sounds heard, as (first block, blocks long), parted by PAUSE silent blocks."""
    found, begin, quiet = [], None, 0
    for i, loud in enumerate(blocks + [False] * PAUSE):
        if loud:
            if begin is None:
                begin = i
            quiet = 0
        elif begin is not None:
            quiet += 1
            if quiet >= PAUSE:
                found.append((begin, i - quiet + 1 - begin))
                begin, quiet = None, 0
    return found


def quiet_for(recording, seconds):
    """Nothing heard in the last seconds recorded."""
    now = time.monotonic()
    recording.wait_past(now)
    return not any(loud_blocks(recording, now - seconds))


class HeardRound(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PulseServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def start(self, settings=None, server=None):
        env = {"PULSE_SERVER": server or self.server.env["PULSE_SERVER"]}
        game = Game(env=env)
        if settings is not None:
            with open(game.ini, "w", newline="") as f:
                f.write(settings)
        game.start()
        self.addCleanup(game.stop)
        return game

    def jump(self, game, answer):
        game.type_answer(str(answer))
        wait_until(lambda: game.island_numbers()[1] == answer, what="the typed answer")
        jumped = time.monotonic()
        game.press_jump()
        verdict = wait_until(game.verdict, what="the verdict")
        return jumped, time.monotonic(), verdict

    def heard_around_the_verdict(self, recording, jumped, shown, said_for):
        """What was heard from the jump on, once said_for seconds after the
        verdict showed have been recorded: the sounds, whether any came before
        the verdict, and how long was heard after it (in 10 ms blocks)."""
        recording.wait_past(time.monotonic() + said_for)
        blocks = loud_blocks(recording, jumped)
        at = int((shown - jumped) * 100)
        return sounds(blocks), any(blocks[:at - 10]), sum(blocks[at + 20:])

    def test_a_right_round_is_read_out_sprung_counted_on_chimed_and_judged_aloud(self):
        recording = Recording(self.server)
        self.addCleanup(recording.close)
        started = time.monotonic()
        game = self.start()
        # The exercise read out as the window comes.
        wait_until(lambda: any(loud_blocks(recording, started)), what="the exercise read out")
        # An addition of three numbers at least, so that the flight lasts
        # longer than the crouch and the sound's way to the loudspeaker (Wine's
        # driver adds to it): switching the operation twice draws a new
        # exercise. On the line to 10 the numbers stand far enough apart for a
        # note each, whatever the jump.
        for _ in range(20):
            answer = game.find_answer(True)
            start, _ = game.island_numbers()
            if answer - start >= 3:
                break
            game.choose_operation(False)
            game.choose_operation(True)
            wait_until(lambda: game.island_numbers()[1] == 0, what="a new exercise")
        else:
            self.fail("no exercise with a jump of three numbers")
        count = answer - start
        # The jump starts in silence, the exercise said, so that each sound heard is the jump's.
        wait_until(lambda: quiet_for(recording, QUIET_BEFORE_JUMP), what="the exercise said to its end")
        jumped, shown, verdict = self.jump(game, answer)
        self.assertEqual(verdict, "right")
        heard, before, after = self.heard_around_the_verdict(recording, jumped, shown, 2.5)
        self.assertTrue(heard, "nothing heard after the jump")
        # The spring comes with the take-off, after the crouch (under a second).
        self.assertLess(heard[0][0], 100, heard)

        # The flight heard: the spring, then a note over each number passed,
        # one scale note up from the other, centred on the scale, then the
        # chime; each note at the step that passes its number, as reckoned
        # from the take-off (the spring) and the landing (the chime).
        samples = recording.samples()[recording.sample_at(jumped):]
        spring, between, chime = flight(heard_in(samples))
        self.assertIsNotNone(spring, "no spring heard")
        self.assertIsNotNone(chime, "no chime heard after the spring")
        lowest = (NOTE_COUNT - count) // 2
        self.assertEqual([(s.kind, s.note) for s in between], [("note", lowest + i) for i in range(count)],
                         "the notes of a jump from %d to %d" % (start, answer))
        late = [(s.at - due) / RATE for s, due in zip(between, due_steps(spring.at, chime.at, count))]
        print("notes of %d to %d heard (ms after their steps): %s; the flight %.0f ms"
              % (start, answer, " ".join("%+.0f" % (d * 1000) for d in late), (chime.at - spring.at) * 1000 / RATE))
        self.assertTrue(all(abs(d) <= NOTE_ON_TIME for d in late), late)

        # Before the verdict shows: the spring, a note over each number
        # passed and the chime; after it, "A válasz helyes!" (0.9 s) said.
        self.assertTrue(before, "nothing heard in the flight: %s" % heard)
        self.assertGreaterEqual(after, 30, "the verdict said after it is shown: %s" % heard)

    def test_a_wrong_round_splashes_and_says_the_right_result(self):
        recording = Recording(self.server)
        self.addCleanup(recording.close)
        game = self.start()
        jumped, shown, verdict = self.jump(game, 0)
        self.assertEqual(verdict, "wrong")
        heard, before, after = self.heard_around_the_verdict(recording, jumped, shown, 3.0)
        # Before the verdict: the spring, the notes and the splash; after it
        # "A helyes válasz: ..." (over a second), said in one breath.
        self.assertTrue(before, "nothing heard before the verdict: %s" % heard)
        self.assertGreaterEqual(after, 50, "the right result said: %s" % heard)

    def test_with_the_sound_switched_off_a_round_is_silent(self):
        recording = Recording(self.server)
        self.addCleanup(recording.close)
        started = time.monotonic()
        game = self.start(settings="[Beall]\r\nHatar=0\r\nHang=0\r\n")
        _, _, verdict = self.jump(game, 0)
        self.assertEqual(verdict, "wrong")
        recording.wait_past(time.monotonic() + 2.0)
        self.assertFalse(any(loud_blocks(recording, started)), "heard with Hang=0")
        # The switch stays off in the file.
        self.assertEqual(game.close(), 0)
        with open(game.ini, newline="") as f:
            self.assertIn("Hang=0", f.read())

    def test_with_no_sound_server_a_round_plays_as_before(self):
        game = self.start(server="unix:/nonexistent/plusszo-no-server")
        began = time.monotonic()
        _, _, verdict = self.jump(game, 0)
        self.assertEqual(verdict, "wrong")
        self.assertLess(time.monotonic() - began, 20)
        self.assertEqual(game.close(), 0)


if __name__ == "__main__":
    unittest.main()
