"""Synthesises the game's sound effects into assets/sounds/.

- spring.wav: the take-off, a soft "boing" that wobbles upwards;
- chime.wav: a landing on the right island, a bright three-note arpeggio of bells;
- splash.wav: a fall into the water, a rush of water and a few bubbles;
- note00.wav .. note23.wav: the flight's notes, short wooden-bar tones on a
  major scale rising from middle C (note00) over a little more than three octaves.

Every clip has the same RMS level and no peak above -3.5 dBFS (soundio.level).
The splash's noise comes from a fixed seed, so every run gives the same files.
"""

import math
import os
import random

import soundio

RATE = soundio.RATE
NOTE_COUNT = 24
NOTE_SECONDS = 0.12
MAJOR_SCALE = [0, 2, 4, 5, 7, 9, 11]   # semitones of each step above the octave's first note
MIDDLE_C = 261.626                     # Hz, note00
SPLASH_SEED = 41


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(into, samples, at_seconds):
    """Mixes samples into `into` from the given time on, lengthening it as needed."""
    start = int(at_seconds * RATE)
    if len(into) < start + len(samples):
        into.extend([0.0] * (start + len(samples) - len(into)))
    for i, s in enumerate(samples):
        into[start + i] += s
    return into


def note_frequency(note):
    octave, step = divmod(note, len(MAJOR_SCALE))
    return MIDDLE_C * 2 ** (octave + MAJOR_SCALE[step] / 12)


def bar_tone(frequency, seconds, decay):
    """A struck wooden bar: the fundamental and the bar's fourth partial, which dies away faster."""
    partials = [(1.0, 1.0, decay), (4.0, 0.25, decay / 3), (9.2, 0.06, decay / 6)]
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        s = 0.0
        for ratio, amplitude, tau in partials:
            if frequency * ratio < 0.45 * RATE:   # nothing above the file's highest frequency
                s += amplitude * math.exp(-t / tau) * math.sin(2 * math.pi * frequency * ratio * t)
        out.append(s)
    return soundio.fade(out, 0.003, 0.015)


def bell(frequency, seconds):
    """A small bell: slightly out-of-tune upper partials give it its shine."""
    partials = [(1.0, 1.0, 0.30), (2.0, 0.45, 0.18), (3.01, 0.2, 0.10), (4.17, 0.12, 0.06), (5.43, 0.06, 0.04)]
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        s = 0.0
        for ratio, amplitude, tau in partials:
            if frequency * ratio < 0.45 * RATE:
                s += amplitude * math.exp(-t / tau) * math.sin(2 * math.pi * frequency * ratio * t)
        out.append(s)
    return soundio.fade(out, 0.002, 0.05)


def note(index):
    return bar_tone(note_frequency(index), NOTE_SECONDS, 0.045)


def spring():
    """A tone gliding up from 200 to 480 Hz with a wobble that settles, like a spring let go."""
    seconds = 0.3
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        glide = 200 * (480 / 200) ** (t / seconds)
        wobble = 1 + 0.22 * math.exp(-t / 0.12) * math.sin(2 * math.pi * 16 * t)
        phase += 2 * math.pi * glide * wobble / RATE
        envelope = math.exp(-t / 0.12)
        out.append(envelope * (math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)))
    return soundio.fade(out, 0.004, 0.04)


def chime():
    """C6, E6 and G6 struck one after another, the last left to ring."""
    out = silence(0.0)
    for k, frequency in enumerate((1046.5, 1318.5, 1568.0)):
        add(out, bell(frequency, 0.62 - 0.07 * k), 0.07 * k)
    return soundio.fade(out, 0.002, 0.08)


def splash():
    """Water: noise through a soft low-pass that closes as the splash dies down, and three rising bubbles."""
    rng = random.Random(SPLASH_SEED)
    seconds = 0.5
    out = []
    first = low = 0.0
    slow = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        cutoff = 600 + 3400 * math.exp(-t / 0.12)
        a = 1 - math.exp(-2 * math.pi * cutoff / RATE)
        first += a * (rng.uniform(-1, 1) - first)
        low += a * (first - low)
        slow += 0.02 * (low - slow)               # takes away the rumble below about 70 Hz
        envelope = (1 - math.exp(-t / 0.008)) * math.exp(-t / 0.16)
        out.append(envelope * (low - slow))
    for at, start, end in ((0.12, 380, 760), (0.21, 520, 980), (0.31, 450, 850)):
        bubble = []
        phase = 0.0
        length = 0.05
        for i in range(int(length * RATE)):
            t = i / RATE
            phase += 2 * math.pi * (start + (end - start) * t / length) / RATE
            bubble.append(0.25 * math.sin(math.pi * t / length) * math.sin(phase))
        add(out, bubble, at)
    return soundio.fade(out, 0.003, 0.06)


def clips():
    """Each clip's file name and its samples at the common level."""
    made = [('spring.wav', spring()), ('chime.wav', chime()), ('splash.wav', splash())]
    made += [('note%02d.wav' % i, note(i)) for i in range(NOTE_COUNT)]
    return [(name, soundio.level(samples)) for name, samples in made]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, 'assets', 'sounds')
    os.makedirs(folder, exist_ok=True)
    for name, samples in clips():
        soundio.write_wav(os.path.join(folder, name), samples)


if __name__ == '__main__':
    main()
