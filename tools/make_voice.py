"""Makes the voice's pieces, assets/voice/<piece>.wav, with espeak-ng's Hungarian voice.

The game says a number, an exercise or a verdict by playing pieces one after
another ("tizen" "ket" "ezer" for 12000; game/core/SpokenWords.h composes
them); this makes one clip of each piece: spoken by espeak-ng, its silence
trimmed at both ends with sox, then brought to the level of the sound effects
(soundio.level) as 16-bit mono at 22050 Hz. "plusz" and "mínusz" are written
as words: espeak-ng would read a minus sign as a pause.

Needs espeak-ng and sox (Debian: apt-get install espeak-ng sox).
"""

import os
import subprocess
import sys
import tempfile

import soundio

VOICE = 'hu'
WORDS_PER_MINUTE = 175
SILENCE_DB = '-40d'   # quieter than this at either end counts as silence

# The file name of each piece (ASCII, accents folded) and what espeak-ng says for it.
PIECES = [
    ('nulla', 'nulla'), ('egy', 'egy'), ('ketto', 'kettő'), ('ket', 'két'), ('harom', 'három'),
    ('negy', 'négy'), ('ot', 'öt'), ('hat', 'hat'), ('het', 'hét'), ('nyolc', 'nyolc'), ('kilenc', 'kilenc'),
    ('tiz', 'tíz'), ('tizen', 'tizen'), ('husz', 'húsz'), ('huszon', 'huszon'), ('harminc', 'harminc'),
    ('negyven', 'negyven'), ('otven', 'ötven'), ('hatvan', 'hatvan'), ('hetven', 'hetven'),
    ('nyolcvan', 'nyolcvan'), ('kilencven', 'kilencven'), ('szaz', 'száz'), ('ezer', 'ezer'),
    ('plusz', 'plusz'), ('minusz', 'mínusz'),
    ('a_valasz_helyes', 'A válasz helyes!'), ('a_helyes_valasz', 'A helyes válasz:'),
]


def spoken(text, folder):
    """The samples of text said by espeak-ng, trimmed of the silence around it."""
    said = os.path.join(folder, 'said.wav')
    trimmed = os.path.join(folder, 'trimmed.wav')
    subprocess.run(['espeak-ng', '-v', VOICE, '-s', str(WORDS_PER_MINUTE), '-w', said, text], check=True)
    subprocess.run(['sox', said, '-r', str(soundio.RATE), '-c', '1', '-b', '16', trimmed,
                    'silence', '1', '0.005', SILENCE_DB, 'reverse', 'silence', '1', '0.005', SILENCE_DB, 'reverse'],
                   check=True)
    samples, rate = soundio.read_wav(trimmed)
    if rate != soundio.RATE:
        raise ValueError('sox gave %d Hz' % rate)
    return samples


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, 'assets', 'voice')
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, text in PIECES:
            samples = soundio.fade(spoken(text, work), 0.004, 0.02)
            soundio.write_wav(os.path.join(out, name + '.wav'), soundio.level(samples))
    return 0


if __name__ == '__main__':
    sys.exit(main())
