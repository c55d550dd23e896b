"""Paints the program's icon: a yellow smiling face wearing a black hat.

Written as assets/plusszo.bmp (32 x 32, 24 bits, on white), assets/plusszo.png
(32 x 32, see-through around the face), assets/plusszo.ico (32 x 32, 24 bits
with a see-through mask) and, for desktop menus, assets/icons/plusszo-N.png at
48, 64, 128 and 256 pixels; for the browser's installed app,
assets/icons/plusszo-192.png and -512.png (see-through), plusszo-maskable-512.png
(the face within the middle 60 %, on the sky's blue, so that any round or
rounded mask a tablet cuts keeps the whole face) and plusszo-apple-180.png (on
the sky's blue, which the home screen shows without transparency). The drawing is described on a 32 x 32 grid and
sampled 8 x 8 times per pixel, so every size has smooth edges.
"""

import math
import os

import imageio

GRID = 32
SAMPLES = 8

FACE_CENTRE, FACE_RADIUS = (16.0, 18.6), 12.4
OUTLINE_WIDTH = 1.1
EYES = [(12.2, 17.0), (19.8, 17.0)]
SMILE_CENTRE, SMILE_RADIUS, SMILE_WIDTH = (16.0, 18.8), 7.0, 1.5

YELLOW_LIGHT = (255, 244, 120)
YELLOW = (255, 214, 0)
YELLOW_SHADE = (240, 170, 0)
BROWN = (120, 70, 0)
BLACK = (16, 16, 16)
HAT_SHINE = (70, 70, 80)
BAND = (200, 30, 30)
CHEEK = (255, 150, 90)
SKY = (125, 125, 255)  # the game's sky, the app's theme colour


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def sample(x, y):
    """The colour and coverage (r, g, b, a) of the point (x, y) on the 32 x 32 grid."""
    colour = None
    fx, fy = x - FACE_CENTRE[0], y - FACE_CENTRE[1]
    r = math.hypot(fx, fy)
    if r <= FACE_RADIUS:
        # Light from the upper left: a bright spot fading to a deeper yellow at the rim.
        lx, ly = fx + 4.0, fy + 5.0
        t = min(1.0, math.hypot(lx, ly) / (FACE_RADIUS * 1.6))
        colour = mix(YELLOW_LIGHT, YELLOW, min(1.0, t * 1.8)) if t < 0.55 else mix(YELLOW, YELLOW_SHADE, (t - 0.55) / 0.45)
        for ex, ey in ((10.0, 21.5), (22.0, 21.5)):
            if math.hypot((x - ex) / 1.8, (y - ey) / 1.1) <= 1.0:
                colour = mix(colour, CHEEK, 0.55)
        for ex, ey in EYES:
            if math.hypot((x - ex) / 1.3, (y - ey) / 2.0) <= 1.0:
                colour = BLACK
        sx, sy = x - SMILE_CENTRE[0], y - SMILE_CENTRE[1]
        angle = math.degrees(math.atan2(sy, sx))
        if 25 <= angle <= 155 and abs(math.hypot(sx, sy) - SMILE_RADIUS) <= SMILE_WIDTH / 2:
            colour = BLACK
        if r >= FACE_RADIUS - OUTLINE_WIDTH:
            colour = BROWN
    # The hat: a wide brim resting on the head and a tall crown with a red band.
    brim = abs(y - 8.6) <= 1.4 and abs(x - 16.0) <= 11.5 - max(0.0, abs(y - 8.6) - 0.4) * 1.5
    crown = 0.8 <= y <= 8.6 and abs(x - 16.0) <= 6.6 + (y - 0.8) * 0.08
    if brim or crown:
        colour = BLACK
        if crown and 5.4 <= y <= 7.4:
            colour = BAND
        elif crown and 10.2 <= x <= 11.6 and y <= 5.0:
            colour = HAT_SHINE
    if colour is None:
        return (0.0, 0.0, 0.0, 0.0)
    return colour + (1.0,)


def render(size):
    """RGBA pixels of the icon at size x size, averaged over SAMPLES x SAMPLES points each."""
    scale = GRID / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = sample((px + (sx + 0.5) / SAMPLES) * scale,
                                        (py + (sy + 0.5) / SAMPLES) * scale)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(c / acc[3]) for c in acc[:3]) + (round(alpha * 255),))
        rows.append(row)
    return rows


def padded(rows, size, ground):
    """The picture in the middle of a size x size square of an opaque ground colour."""
    inner = on_ground(rows, ground)
    left = (size - len(inner)) // 2
    out = [[ground] * size for _ in range(size)]
    for y, row in enumerate(inner):
        out[left + y][left:left + len(row)] = row
    return out


def on_ground(rows, ground):
    """The picture drawn over an opaque ground colour, without transparency."""
    return [[tuple(round(c * p[3] / 255 + g * (1 - p[3] / 255)) for c, g in zip(p[:3], ground))
             for p in row] for row in rows]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    assets = os.path.join(root, 'assets')
    icon = render(GRID)
    imageio.write_png(os.path.join(assets, 'plusszo.png'), icon)
    imageio.write_bmp(os.path.join(assets, 'plusszo.bmp'), on_ground(icon, (255, 255, 255)))
    imageio.write_ico(os.path.join(assets, 'plusszo.ico'), icon)
    larger = {}
    for size in (48, 64, 128, 256):
        larger[size] = render(size)
        imageio.write_png(os.path.join(assets, 'icons', 'plusszo-%d.png' % size), larger[size])
    for size in (192, 512):
        imageio.write_png(os.path.join(assets, 'icons', 'plusszo-%d.png' % size), render(size))
    # A maskable icon's safe zone is the circle of 80 % of its width: a face
    # 60 % wide stays inside it, hat and all.
    imageio.write_png(os.path.join(assets, 'icons', 'plusszo-maskable-512.png'), padded(render(308), 512, SKY))
    imageio.write_png(os.path.join(assets, 'icons', 'plusszo-apple-180.png'), padded(render(148), 180, SKY))
    grey = (150, 150, 150)
    pictures = [on_ground(imageio.scaled(icon, 4), grey), on_ground(icon, grey),
                on_ground(larger[64], grey), on_ground(larger[128], grey)]
    imageio.write_png(os.path.join(root, 'docs', 'assets', 'icon.png'), imageio.sheet(pictures, grey, 10))


if __name__ == '__main__':
    main()
