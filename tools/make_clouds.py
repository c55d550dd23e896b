"""Paints the six cloud pictures assets/imgFelho1.bmp .. assets/imgFelho6.bmp.

Each picture shows one puffy white cloud on a dark blue sky, like a photograph.
The sky keeps red and green below 125, so that lightening the picture against
the game's sky colour (the larger of each colour part) turns all of it into
exactly that colour, while the cloud stays white with soft edges.

The cloud's shape is a row of overlapping round puffs above a flat base,
roughened by fractal value noise; its light comes from above, so the underside
and the folds between puffs are greyer. Fixed seeds make every run give the same
files. A preview of the clouds after the lightening goes to docs/assets/clouds.png.
"""

import math
import os
import random

import imageio

SKY = (125, 125, 255)
SOFTNESS = 8.0       # how smoothly neighbouring puffs merge (higher: sharper seams)

# File, width, height, seed.
CLOUDS = [
    ('imgFelho1.bmp', 215, 104, 11),
    ('imgFelho2.bmp', 620, 194, 22),
    ('imgFelho3.bmp', 161, 77, 33),
    ('imgFelho4.bmp', 295, 189, 44),
    ('imgFelho5.bmp', 114, 64, 55),
    ('imgFelho6.bmp', 365, 266, 66),
]


class ValueNoise:
    """Smoothly interpolated random values on an integer lattice, summed over octaves."""

    def __init__(self, rng):
        self.perm = list(range(256))
        rng.shuffle(self.perm)
        self.perm += self.perm
        self.values = [rng.random() for _ in range(256)]

    def _lattice(self, ix, iy):
        return self.values[self.perm[(self.perm[ix & 255] + iy) & 255]]

    def noise(self, x, y):
        ix, iy = math.floor(x), math.floor(y)
        fx, fy = x - ix, y - iy
        sx = fx * fx * (3 - 2 * fx)
        sy = fy * fy * (3 - 2 * fy)
        a = self._lattice(ix, iy)
        b = self._lattice(ix + 1, iy)
        c = self._lattice(ix, iy + 1)
        d = self._lattice(ix + 1, iy + 1)
        top = a + (b - a) * sx
        bottom = c + (d - c) * sx
        return top + (bottom - top) * sy

    def fbm(self, x, y, octaves):
        total, amplitude, norm = 0.0, 1.0, 0.0
        for _ in range(octaves):
            total += amplitude * self.noise(x, y)
            norm += amplitude
            x, y = x * 2.03, y * 2.03
            amplitude *= 0.5
        return total / norm


def smoothstep(edge0, edge1, x):
    t = min(1.0, max(0.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def puffs(width, height, rng):
    """Round puffs (centre x, centre y, radius x, radius y) heaped above a flat base."""
    base = height * 0.80
    count = max(3, round(width / height * 2.2))
    margin = width * 0.12
    result = []
    for i in range(count):
        t = (i + 0.5) / count
        swell = math.sin(math.pi * t) ** 0.7           # bigger puffs in the middle
        ry = height * (0.16 + 0.22 * swell) * rng.uniform(0.85, 1.1)
        rx = ry * rng.uniform(1.1, 1.4)
        cx = margin + (width - 2 * margin) * t + rng.uniform(-0.3, 0.3) * (width - 2 * margin) / count
        cy = base - ry * rng.uniform(0.45, 0.75)
        result.append((cx, cy, rx, ry))
        if swell > 0.55:                                # a second tier on the high middle
            ry2 = ry * rng.uniform(0.55, 0.75)
            cy2 = cy - ry * rng.uniform(0.55, 0.8)
            result.append((cx + rng.uniform(-0.4, 0.4) * rx, cy2, ry2 * 1.2, ry2))
    top = min(cy - ry for cx, cy, rx, ry in result)
    scale = (base - height * 0.08) / (base - top)       # keep the top clear of the edge
    return [(cx, base - (base - cy) * scale, rx * scale, ry * scale) for cx, cy, rx, ry in result], base


def density_map(width, height, rng, noise):
    shapes, base = puffs(width, height, rng)
    feature = height / 3.2                             # size of the largest noise lumps, pixels
    grid = []
    for y in range(height):
        row = []
        flat = smoothstep(base + height * 0.06, base - height * 0.02, y)
        for x in range(width):
            # A soft maximum of the puffs, so that neighbouring puffs merge without seams.
            total = 0.0
            for cx, cy, rx, ry in shapes:
                dx, dy = (x - cx) / rx, (y - cy) / ry
                total += math.exp(SOFTNESS * (1.0 - (dx * dx + dy * dy)))
            m = math.log(total) / SOFTNESS if total > 0 else -1.0
            if m <= -0.6:
                row.append(0.0)
                continue
            n = noise.fbm(x / feature, y / feature, 5)
            d = (m + (n - 0.5) * 0.9 * smoothstep(-0.6, -0.1, m)) * flat
            edge = min(x, width - 1 - x, y, height - 1 - y)
            d *= smoothstep(0, height * 0.06, edge)
            row.append(max(0.0, d))
        grid.append(row)
    return grid


def paint(width, height, seed):
    rng = random.Random(seed)
    noise = ValueNoise(rng)
    grain = random.Random(seed + 1000)
    density = density_map(width, height, rng, noise)
    shift = max(2, round(height * 0.05))               # light comes from above and a little left
    rows = []
    for y in range(height):
        t = y / (height - 1)
        sky = (10 + 25 * t, 30 + 40 * t, 120 + 60 * t)  # darker at the zenith, as in a photograph
        row = []
        for x in range(width):
            d = density[y][x]
            alpha = smoothstep(0.0, 0.42, d)
            ly, lx = max(0, y - shift), max(0, x - shift // 2)
            lit = 0.72 + (d - density[ly][lx]) * 1.6 - d * 0.2
            lit = min(1.0, max(0.0, lit))
            grey = 186 + 69 * lit
            cloud = (grey, grey, min(255.0, grey + 8 + 10 * (1 - lit)))
            jitter = grain.uniform(-3, 3)
            pixel = []
            for s, c in zip(sky, cloud):
                v = s * (1 - alpha) + c * alpha + jitter
                pixel.append(int(min(255, max(0, round(v)))))
            row.append(tuple(pixel))
        rows.append(row)
    return rows


def lightened(rows):
    return [[tuple(max(p, s) for p, s in zip(px, SKY)) for px in row] for row in rows]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    pictures = []
    for name, width, height, seed in CLOUDS:
        rows = paint(width, height, seed)
        imageio.write_bmp(os.path.join(root, 'assets', name), rows)
        pictures.append(lightened(rows))
    frame = (60, 60, 60)
    preview = imageio.stacked([
        imageio.sheet([pictures[1], pictures[0]], frame, 10),
        imageio.sheet([pictures[5], pictures[3]], frame, 10),
        imageio.sheet([pictures[2], pictures[4]], frame, 10),
    ], frame)
    imageio.write_png(os.path.join(root, 'docs', 'assets', 'clouds.png'), preview)


if __name__ == '__main__':
    main()
