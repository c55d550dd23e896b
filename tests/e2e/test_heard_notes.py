"""The analysis of a jump's recording (heard_notes) on recordings made here
from the program's own clips, placed at known times as the program plays
them: the effects on one channel, each clip cut off by the next, and the
voice on another, mixed in. So a fault of the analysis shows apart from the
program's."""

import array
import math
import os
import unittest

from heard_notes import RATE, STEP, clip, due_steps, flight, heard

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
CLOSE = 0.002  # s: how near the onsets found stand to where the clips were put


def sound(name):
    return clip(os.path.join(ASSETS, "sounds", name + ".wav"))


def voice(name):
    return clip(os.path.join(ASSETS, "voice", name + ".wav"))


def recording(effects, voices, seconds):
    """seconds of recording: effects as (s, clip), each played until the next
    starts; voices as (s, clips), said one after another; mixed and clipped
    as the sink does."""
    mix = [0] * int(seconds * RATE)
    for k, (at, samples) in enumerate(effects):
        begin = int(at * RATE)
        end = int(effects[k + 1][0] * RATE) if k + 1 < len(effects) else len(mix)
        for i, x in enumerate(samples[:end - begin]):
            mix[begin + i] += x
    for at, clips in voices:
        begin = int(at * RATE)
        for samples in clips:
            for i, x in enumerate(samples):
                mix[begin + i] += x
            begin += len(samples)
    return array.array("h", (max(-32768, min(32767, x)) for x in mix))


def round_heard(start, result, steps_per_number, voice_after_chime, spring_lost):
    """A right round's recording as the program would play it: the exercise
    read out, the spring at the take-off (1.6 s in, after the exercise is read), a note at each step the
    game gives one, the chime at the landing and the verdict said
    voice_after_chime later; the spring's first spring_lost samples not played
    (as the sound server may do with a stream's start). With the moments (in
    samples) of the spring, the notes and the chime."""
    count = abs(result - start)
    take_off = 1.6
    steps = count * steps_per_number
    # The figure comes down to the islands' level on the step after its last
    # sideways one, and lands on the next.
    landing = take_off + (steps + 2) * STEP
    note_steps = [math.ceil((i - 0.5) * steps_per_number) for i in range(1, count + 1)]
    lowest = (24 - count) // 2
    notes = [lowest + i if result > start else lowest + count - 1 - i for i in range(count)]
    effects = [(take_off, sound("spring")[spring_lost:])]
    effects += [(take_off + s * STEP, sound("note%02d" % n)) for s, n in zip(note_steps, notes)]
    effects.append((landing, sound("chime")))
    said = ["het", "plusz", "harom"]
    voices = [(0.05, [voice(w) for w in said]), (landing + voice_after_chime, [voice("a_valasz_helyes")])]
    moments = [int(at * RATE) for at, _ in effects]
    return recording(effects, voices, landing + 2.0), moments, notes


class JumpHeard(unittest.TestCase):
    # (start, result, steps a number apart, the verdict said this long after
    # the chime starts, samples of the spring not played). The numbers of
    # the line to 10 stand 27 steps apart on the narrowest window with the
    # faster flight (600 px) and 44 on the slower (500 px).
    CASES = [
        (2, 5, 35, 0.03, 0),     # a short addition on a middling window
        (1, 7, 29, 0.0, 200),    # more notes closer, the voice with the chime, the spring's start not heard
        (9, 3, 44, 0.02, 0),     # a subtraction on a narrow window, the notes falling
        (0, 10, 27, 0.03, 0),    # the whole line, as close as it comes: the first note cuts the spring 0.14 s in
    ]

    def test_the_spring_each_note_and_the_chime_are_found_where_they_were_put_and_due(self):
        for start, result, per_number, voice_after, spring_lost in self.CASES:
            with self.subTest(start=start, result=result, per_number=per_number):
                samples, moments, notes = round_heard(start, result, per_number, voice_after, spring_lost)
                spring, between, chime = flight(heard(samples))
                self.assertIsNotNone(spring)
                self.assertIsNotNone(chime)
                self.assertEqual([(s.kind, s.note) for s in between], [("note", n) for n in notes])
                found = [spring.at] + [s.at for s in between] + [chime.at]
                for put, at in zip(moments, found):
                    self.assertLessEqual(abs(at - put), CLOSE * RATE, (moments, found))
                # Each note is found where the game's step for it lies, as
                # reckoned from the spring and the chime found.
                for due, at in zip(due_steps(spring.at, chime.at, len(notes)), found[1:-1]):
                    self.assertLessEqual(abs(at - due), CLOSE * RATE, (moments, found))

    def test_no_jump_is_found_in_the_voice_alone_or_a_note_without_a_spring(self):
        said = recording([(1.4, sound("note12"))], [(0.05, [voice(w) for w in ("het", "plusz", "harom")]),
                                                     (1.8, [voice("a_helyes_valasz"), voice("tiz")])], 4.0)
        sounds = heard(said)
        self.assertEqual([s.note for s in sounds if s.kind == "note"], [12])
        self.assertEqual(flight(sounds), (None, [], None))


if __name__ == "__main__":
    unittest.main()
