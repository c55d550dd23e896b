"""Draws the six frames of the stick figure: assets/img1.bmp .. assets/img6.bmp.

Each frame is 36 x 62 pixels, black one-pixel lines on white, the figure seen
from the side and facing right. The foot is always the line on the bottom row
from column 14 to 20, so that the figure stands on the same spot in every frame.
A 4x preview of all six frames (and of their mirrored forms) goes to
docs/assets/frames.png.
"""

import os
import sys

import imageio

WIDTH, HEIGHT = 36, 62
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
FOOT_ROW, FOOT_FROM, FOOT_TO = 61, 14, 20
BODY_COLUMN, NECK_ROW = 14, 13


class Frame:
    def __init__(self):
        self.ink = set()

    def dot(self, x, y):
        self.ink.add((x, y))

    def line(self, x0, y0, x1, y1):
        """Bresenham's line, both ends included."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.dot(x0, y0)
            if (x0, y0) == (x1, y1):
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polyline(self, *points):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1)

    def head(self, cx, top):
        """A round head eleven rows high (top .. top + 10) looking right.

        Hair fills the back and the crown; the face on the right has an eye,
        a small nose and a smile.
        """
        cy = top + 5
        outline = [(-2, -5), (-1, -5), (0, -5), (1, -5), (2, -5),
                   (-3, -4), (3, -4), (-4, -3), (4, -3),
                   (-5, -2), (5, -2), (-5, -1), (5, -1), (-5, 0), (5, 0),
                   (-5, 1), (5, 1), (-5, 2), (5, 2),
                   (-4, 3), (4, 3), (-3, 4), (3, 4),
                   (-2, 5), (-1, 5), (0, 5), (1, 5), (2, 5)]
        for dx, dy in outline:
            self.dot(cx + dx, cy + dy)
        hair = [(-4, -2), (-3, -3), (-2, -4), (-1, -4), (0, -4), (1, -4), (2, -4),
                (-4, -1), (-3, -2), (-2, -3), (-1, -3), (0, -3), (1, -3),
                (-4, 0), (-3, -1), (-2, -2), (-4, 1), (-3, 0), (-4, 2), (-3, 1)]
        for dx, dy in hair:
            self.dot(cx + dx, cy + dy)
        self.dot(cx + 2, cy - 1)                        # eye
        self.dot(cx + 6, cy)                            # nose
        for dx, dy in [(1, 1), (2, 2), (3, 2)]:          # smile
            self.dot(cx + dx, cy + dy)

    def foot(self):
        self.line(FOOT_FROM, FOOT_ROW, FOOT_TO, FOOT_ROW)

    def standing_body(self):
        self.line(BODY_COLUMN, NECK_ROW, BODY_COLUMN, FOOT_ROW)
        self.foot()

    def pixels(self):
        rows = [[WHITE] * WIDTH for _ in range(HEIGHT)]
        for x, y in self.ink:
            rows[y][x] = BLACK
        return rows

    def extent(self):
        xs = [x for x, _ in self.ink]
        ys = [y for _, y in self.ink]
        return min(xs), max(xs), min(ys), max(ys)


def standing_hand_on_hip():
    f = Frame()
    f.head(14, 2)
    f.standing_body()
    f.polyline((14, 18), (21, 25), (15, 32))        # arm bent, hand on the hip
    f.line(14, 18, 10, 32)                          # the other arm hangs down
    return f


def crouch():
    f = Frame()
    f.head(17, 12)
    f.polyline((14, 61), (22, 50), (9, 42))         # shin to the knee, thigh back to the hip
    f.line(9, 42, 16, 23)                           # back, leaning forward
    f.foot()
    f.line(16, 27, 32, 31)                          # arm stretched forward
    return f


def deep_crouch():
    f = Frame()
    f.head(21, 18)
    f.polyline((14, 61), (24, 53), (11, 49))
    f.line(11, 49, 19, 29)
    f.foot()
    f.line(19, 33, 34, 38)
    return f


def take_off():
    f = Frame()
    f.head(29, 2)
    f.line(14, 61, 27, 13)                          # the whole body in one line
    f.foot()
    f.line(25, 20, 11, 30)                          # arm stretched back
    return f


def arms_raised():
    f = Frame()
    f.head(14, 2)
    f.standing_body()
    f.polyline((14, 17), (4, 10), (0, 0))
    f.polyline((14, 17), (25, 10), (32, 0))
    return f


def arms_down():
    f = Frame()
    f.head(14, 2)
    f.standing_body()
    f.line(14, 17, 8, 35)
    f.line(14, 17, 21, 35)
    return f


# Frame file, drawing, and the extent the drawing must fill exactly (columns; rows).
FRAMES = [
    ('img1.bmp', standing_hand_on_hip, (9, 21, 2, 61)),
    ('img2.bmp', crouch, (9, 32, 12, 61)),
    ('img3.bmp', deep_crouch, (11, 34, 18, 61)),
    ('img4.bmp', take_off, (11, 35, 2, 61)),
    ('img5.bmp', arms_raised, (0, 32, 0, 61)),
    ('img6.bmp', arms_down, (8, 21, 2, 61)),
]


def check(name, frame, extent):
    problems = []
    if frame.extent() != extent:
        problems.append('extent %s, wanted %s' % (frame.extent(), extent))
    foot = sorted(x for x, y in frame.ink if y == FOOT_ROW)
    if foot != list(range(FOOT_FROM, FOOT_TO + 1)):
        problems.append('bottom row %s' % foot)
    for problem in problems:
        print('%s: %s' % (name, problem), file=sys.stderr)
    return not problems


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    pictures = []
    ok = True
    for name, draw, extent in FRAMES:
        frame = draw()
        ok = check(name, frame, extent) and ok
        rows = frame.pixels()
        imageio.write_bmp(os.path.join(root, 'assets', name), rows)
        pictures.append(rows)
    grey = (128, 128, 128)
    big = [imageio.scaled(p, 4) for p in pictures]
    mirrored = [imageio.scaled([list(reversed(r)) for r in p], 4) for p in pictures]
    small = imageio.sheet(pictures, grey, 8)
    preview = imageio.stacked([imageio.sheet(big, grey, 8), imageio.sheet(mirrored, grey, 8), small], grey)
    imageio.write_png(os.path.join(root, 'docs', 'assets', 'frames.png'), preview)
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
