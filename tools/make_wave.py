"""Draws the wave tile assets/imgHullam0.bmp: one wavelength of the water's edge.

61 x 7 pixels: water colour for the crests at both edges and the rising water
towards the bottom, the see-through background colour above the waves. Copies
of the tile placed side by side give a continuous row of waves.
"""

import os

import imageio

WATER = (0, 255, 255)
BACKGROUND = (192, 192, 255)
WIDTH = 61

# For each row from the top, the runs of water-coloured columns (both ends included).
WATER_RUNS = [
    [(0, 6)],
    [(0, 13), (54, 60)],
    [(0, 16), (51, 60)],
    [(0, 20), (48, 60)],
    [(0, 23), (45, 60)],
    [(0, 30), (38, 60)],
    [],
]


def tile():
    rows = []
    for runs in WATER_RUNS:
        row = [BACKGROUND] * WIDTH
        for first, last in runs:
            row[first:last + 1] = [WATER] * (last - first + 1)
        rows.append(row)
    return rows


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    imageio.write_bmp(os.path.join(root, 'assets', 'imgHullam0.bmp'), tile())


if __name__ == '__main__':
    main()
