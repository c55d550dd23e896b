"""Prints each clip of assets/sounds/ and assets/voice/ with its length, peak
and RMS level, and the size of them all, as files and each compressed with
gzip at level 9 (as a web server sends them)."""

import gzip
import os
import sys

import soundio


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    raw = packed = 0
    print('%-28s %8s %9s %9s' % ('clip', 'seconds', 'peak dB', 'RMS dB'))
    for folder in ('sounds', 'voice'):
        path = os.path.join(root, 'assets', folder)
        for name in sorted(os.listdir(path)):
            if not name.endswith('.wav'):
                continue
            file = os.path.join(path, name)
            samples, rate = soundio.read_wav(file)
            print('%-28s %8.3f %9.2f %9.2f' % (folder + '/' + name, len(samples) / rate,
                                                soundio.db(soundio.peak(samples)), soundio.db(soundio.rms(samples))))
            data = open(file, 'rb').read()
            raw += len(data)
            packed += len(gzip.compress(data, 9, mtime=0))
    print('all: %d bytes, %d bytes with gzip -9' % (raw, packed))
    return 0


if __name__ == '__main__':
    sys.exit(main())
