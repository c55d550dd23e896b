"""What a recording of a jump holds: where each sound begins (a sharp rise
of loudness in short blocks) and what it is: one of the flight's notes (a
tone at one of the 24 notes of the scale, told by Goertzel's filter over its
first tens of milliseconds), the chime (its second and third bell ringing
after the first) or the spring (the spring's clip, matched sample by sample:
its pitch glides too slowly to be told in the time before a note cuts it).
Samples are 16-bit, at the program's rate, one channel. The sounds are told
apart as the game plays them: each begins after the one before it has died
down or in its place, a tenth of a second apart or more.

due_steps gives when the game sounds each of the flight's notes, from the
take-off and the landing heard: the figure's sideways speed is constant, so
its way is linear in the steps between the two."""

import array
import collections
import math
import os
import wave

RATE = 22050
SOUNDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sounds")

BLOCK = 110            # samples: 5 ms, the onsets' grain
HEARD = 0.01           # RMS (full scale 1.0) of a block that is heard; the clips stand near 0.08
RISE = 2.0             # an onset's block changes this many times as much as the blocks before it ...
LOOKBACK = 4           # ... these (20 ms)
FINE = 22              # samples: 1 ms, the grain an onset is refined to
EDGE_FLOOR = 0.001     # _edge of a millisecond that is heard after silence
ONE_SOUND = 0.05       # s: a rise this soon after an onset is the same sound swelling

MAJOR_SCALE = [0, 2, 4, 5, 7, 9, 11]   # semitones of each step above the octave's first note
NOTE_FREQUENCIES = [261.626 * 2 ** (octave + MAJOR_SCALE[step] / 12)
                    for octave, step in (divmod(note, len(MAJOR_SCALE)) for note in range(24))]
NOTE_WINDOW = 0.06     # s after a note's onset read for its pitch (the bar's tone dies in 45 ms)
TONAL = 0.6            # a note's tone carries this share of the window's RMS at least
CHIME_BELLS = ((1318.5, 0.08), (1568.0, 0.15))  # the chime's later bells (Hz) and when each is read (s in)
BELL_WINDOW = 0.05     # s of each later bell read
BELL_LEVEL = 0.3       # each later bell at least this share of the onset's RMS
SPRING_WINDOW = 0.04   # s of the spring compared with its clip at most ...
SPRING_LEAST = 0.02    # ... and at least, when the first note cuts it sooner
SPRING_LIKE = 0.9      # the least correlation of the two
SPRING_SKIP = 0.02     # s of the clip's start that may not be heard

STEP = 0.01            # s: one step of the jump's flight
LANDING_STEPS = 2      # steps from the last one sideways to the landing: the figure comes down, then lands

Sound = collections.namedtuple("Sound", "at kind note")  # at: sample; kind: spring, note, chime, other


def _rms(samples, begin, end):
    end = min(end, len(samples))
    if end <= begin:
        return 0.0
    return math.sqrt(sum(x * x for x in samples[begin:end]) / (end - begin)) / 32768


def tone_level(samples, begin, end, frequency):
    """The RMS (full scale 1.0) of a tone of that frequency in samples[begin:end], by Goertzel's filter."""
    end = min(end, len(samples))
    count = end - begin
    if count <= 0:
        return 0.0
    coefficient = 2 * math.cos(2 * math.pi * frequency / RATE)
    s1 = s2 = 0.0
    for x in samples[begin:end]:
        s1, s2 = x + coefficient * s1 - s2, s1
    power = max(s1 * s1 + s2 * s2 - coefficient * s1 * s2, 0.0)
    return math.sqrt(2 * power) / count / 32768


def _edge(samples, begin, end):
    """The RMS (full scale 1.0) of the change from each sample to the next in
    samples[begin:end]: the sound's loudness with its high notes weighed more,
    so that a note stands out as it cuts off the lower spring."""
    begin, end = max(begin, 1), min(end, len(samples))
    if end <= begin:
        return 0.0
    return math.sqrt(sum((samples[k] - samples[k - 1]) ** 2 for k in range(begin, end)) / (end - begin)) / 32768


def onsets(samples):
    """The samples at which sounds begin: a block heard whose change (_edge)
    is RISE times the most of the LOOKBACK blocks before it; each refined to
    the first millisecond of that block or the one before that rises half
    way (on a log scale) from those blocks to the onset's."""
    starts = range(0, len(samples) - BLOCK + 1, BLOCK)
    levels = [_rms(samples, b, b + BLOCK) for b in starts]
    edges = [_edge(samples, b, b + BLOCK) for b in starts]
    found = []
    for i, level in enumerate(levels):
        before = max(edges[max(0, i - LOOKBACK):i], default=0.0)
        if level < HEARD or edges[i] < RISE * before:
            continue
        if found and (i * BLOCK - found[-1]) < ONE_SOUND * RATE:
            continue
        threshold = max(EDGE_FLOOR, math.sqrt(before * max(edges[i:i + 2])))
        begin = max(0, (i - 1) * BLOCK)
        at = next((k for k in range(begin, (i + 1) * BLOCK, FINE) if _edge(samples, k, k + FINE) >= threshold),
                  i * BLOCK)
        if not found or at > found[-1]:
            found.append(at)
    return found


def note_at(samples, at, end):
    """The note (0..23) sounding from sample at (to end at most), or None when
    no one note carries the sound."""
    end = min(end, at + int(NOTE_WINDOW * RATE))
    total = _rms(samples, at, end)
    if total == 0:
        return None
    levels = [tone_level(samples, at, end, f) for f in NOTE_FREQUENCIES]
    best = max(range(len(levels)), key=levels.__getitem__)
    return best if levels[best] >= TONAL * total else None


def is_chime(samples, at):
    """The chime's later bells ring after the onset at their times, loud against the onset."""
    onset = _rms(samples, at, at + int(NOTE_WINDOW * RATE))
    return all(tone_level(samples, at + int(t * RATE), at + int((t + BELL_WINDOW) * RATE), f) >= BELL_LEVEL * onset
               for f, t in CHIME_BELLS)


def clip(path):
    """A clip's samples, as the program carries them."""
    with wave.open(path) as f:
        return array.array("h", f.readframes(f.getnframes()))


_spring = []


def is_spring(samples, at, end):
    """The sound from sample at (to end at most) is the spring's clip: what is
    heard from the onset on matches the clip from some sample of its first
    SPRING_SKIP on (the clip's own quiet start, or a start the sound server
    did not play when the stream began). Its pitch glides, wobbling, too
    slowly to tell it apart by pitch in the time before the first note may
    cut it."""
    if not _spring:
        _spring.append(clip(os.path.join(SOUNDS, "spring.wav")))
    spring = _spring[0]
    length = min(int(SPRING_WINDOW * RATE), min(end, len(samples)) - at)
    if length < SPRING_LEAST * RATE:
        return False
    heard = [float(x) for x in samples[at:at + length]]
    energy = math.sqrt(sum(x * x for x in heard))
    if energy == 0:
        return False
    best = 0.0
    for skip in range(0, int(SPRING_SKIP * RATE)):
        part = spring[skip:skip + length]
        norm = math.sqrt(sum(float(y) * y for y in part))
        if norm > 0:
            best = max(best, sum(x * y for x, y in zip(heard, part)) / energy / norm)
    return best >= SPRING_LIKE


def heard(samples):
    """The sounds of the recording, in order, each as a Sound."""
    starts = onsets(samples)
    sounds = []
    for k, at in enumerate(starts):
        end = starts[k + 1] if k + 1 < len(starts) else len(samples)
        if is_chime(samples, at):
            sounds.append(Sound(at, "chime", None))
            continue
        note = note_at(samples, at, end)
        if note is not None:
            sounds.append(Sound(at, "note", note))
        elif is_spring(samples, at, end):
            sounds.append(Sound(at, "spring", None))
        else:
            sounds.append(Sound(at, "other", None))
    return sounds


def flight(sounds):
    """The jump in the sounds: the first spring, the first chime after it and
    everything between (a jump's notes, when all is well), as (spring,
    between, chime); None for a part not heard."""
    spring = next((s for s in sounds if s.kind == "spring"), None)
    if spring is None:
        return None, [], None
    after = sounds[sounds.index(spring) + 1:]
    chime = next((s for s in after if s.kind == "chime"), None)
    between = after[:after.index(chime)] if chime else after
    return spring, between, chime


def due_steps(spring_at, chime_at, count):
    """The samples at which the game sounds each of count notes, one per
    number, with the take-off's spring heard at spring_at and the landing's
    chime at chime_at: the i-th at the first step at which the figure has come
    (i - 1/2) / count of its sideways way. The spring sounds at the take-off
    step; the figure moves sideways by the same pixels on each step after it,
    until the one that brings it down to the islands' level, LANDING_STEPS
    before the step that lands it and sounds the chime. (How far it flies
    sideways is whole steps of a way that need not be: the step found may be
    one off the game's.)"""
    steps = round((chime_at - spring_at) / RATE / STEP) - LANDING_STEPS
    return [spring_at + -(-(2 * i - 1) * steps // (2 * count)) * STEP * RATE for i in range(1, count + 1)]
