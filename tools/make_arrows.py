"""Draws the Back and Forward glyphs of the browser window's toolbar:
assets/arrow_left.bmp and assets/arrow_right.bmp.

20 x 20 pixels: a green arrow with a dark green outline on magenta. The
button draws the colour of the bottom-left pixel see-through, so the magenta
ground disappears; the arrow has hard edges, so no pinkish fringe shows.
"""

import os

import imageio

SIZE = 20
KEY = (255, 0, 255)
OUTLINE = (0, 90, 0)
LIGHT = (90, 220, 90)
DARK = (0, 150, 0)

# The arrow pointing right, as a polygon in pixel coordinates (pixel centres at +0.5).
RIGHT_ARROW = [(2, 7), (10, 7), (10, 2), (18, 10), (10, 18), (10, 13), (2, 13)]


def inside(polygon, x, y):
    """Even-odd rule: whether the point lies inside the polygon."""
    result = False
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            result = not result
    return result


def right_arrow():
    filled = {(x, y) for y in range(SIZE) for x in range(SIZE)
              if inside(RIGHT_ARROW, x + 0.5, y + 0.5)}
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            if (x, y) not in filled:
                row.append(KEY)
            elif any((x + dx, y + dy) not in filled for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                row.append(OUTLINE)
            else:
                t = y / (SIZE - 1)                      # lit from above
                row.append(tuple(round(a + (b - a) * t) for a, b in zip(LIGHT, DARK)))
        rows.append(row)
    return rows


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    right = right_arrow()
    left = [list(reversed(row)) for row in right]
    imageio.write_bmp(os.path.join(root, 'assets', 'arrow_right.bmp'), right)
    imageio.write_bmp(os.path.join(root, 'assets', 'arrow_left.bmp'), left)
    face = (240, 240, 240)
    shown = [[face if p == KEY else p for p in row] for row in left + right]
    preview = imageio.sheet([imageio.scaled(r, 6) for r in (shown[:SIZE], shown[SIZE:])], face, 12)
    imageio.write_png(os.path.join(root, 'docs', 'assets', 'arrows.png'), preview)


if __name__ == '__main__':
    main()
