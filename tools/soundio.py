"""The game's clips as sample lists: reading and writing their WAV files, and
bringing every clip to the same loudness without loud peaks.

Only the standard library is used. A clip is a list of floats from -1 to 1 at
RATE samples a second, one channel; its file is 16-bit PCM WAV.
"""

import math
import struct
import wave

RATE = 22050               # samples a second, one channel, 16 bits a sample
LOUDNESS_DB = -22.0        # the RMS level of every clip, dBFS: a quiet, even level for a child's ears
PEAK_CEILING_DB = -3.5     # no sample above this (dBFS), a margin under the -3 dBFS the check allows
FULL_SCALE = 32768


def db(level):
    """A level (RMS or peak, full scale 1) in dBFS; -inf for silence."""
    return 20 * math.log10(level) if level > 0 else float('-inf')


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples)) if samples else 0.0


def peak(samples):
    return max((abs(s) for s in samples), default=0.0)


def fade(samples, fade_in, fade_out):
    """Raised-cosine fades of the given seconds at both ends, so no clip starts or stops with a click."""
    out = list(samples)
    for length, indices in ((fade_in, range(len(out))), (fade_out, range(len(out) - 1, -1, -1))):
        n = min(int(length * RATE), len(out))
        for k, i in zip(range(n), indices):
            out[i] *= 0.5 - 0.5 * math.cos(math.pi * k / n)
    return out


def _soft_limit(samples, ceiling):
    """Leaves samples below 0.7 of the ceiling as they are and bends the rest smoothly under it."""
    knee = 0.7 * ceiling
    room = ceiling - knee
    out = []
    for s in samples:
        a = abs(s)
        if a > knee:
            a = knee + room * math.tanh((a - knee) / room)
        out.append(math.copysign(a, s))
    return out


def level(samples, loudness_db=LOUDNESS_DB, ceiling_db=PEAK_CEILING_DB):
    """The clip at the given RMS level, its few highest peaks bent under the ceiling.

    The limiting takes a little of the loudness, so the gain is found again
    until the level stands within a hundredth of a dB.
    """
    target = 10 ** (loudness_db / 20)
    ceiling = 10 ** (ceiling_db / 20)
    gain = target / rms(samples)
    for _ in range(50):
        out = _soft_limit([s * gain for s in samples], ceiling)
        error = target / rms(out)
        if abs(db(error)) < 0.01:
            break
        gain *= error
    return out


def to_pcm(samples):
    """16-bit values, rounded to nearest."""
    return [max(-FULL_SCALE, min(FULL_SCALE - 1, round(s * FULL_SCALE))) for s in samples]


def write_wav(path, samples):
    values = to_pcm(samples)
    with wave.open(path, 'wb') as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(struct.pack('<%dh' % len(values), *values))


def read_wav(path):
    """The samples of a 16-bit mono WAV file and its rate."""
    with wave.open(path, 'rb') as f:
        if f.getnchannels() != 1 or f.getsampwidth() != 2:
            raise ValueError('%s: not 16-bit mono' % path)
        rate = f.getframerate()
        data = f.readframes(f.getnframes())
    values = struct.unpack('<%dh' % (len(data) // 2), data)
    return [v / FULL_SCALE for v in values], rate
