"""The game as a player sees it: a copy of the program started on a virtual
display, its scene and strips read from screen pixels, driven by real X input."""

import os
import shutil
import tempfile

from xsession import DEFAULT_TIMEOUT, TimeoutExpired, XSession, wait_until

TITLE = "Kavrin Plusszo"
SKY = (125, 125, 255)
SHORE = (60, 60, 60)
WATER = (0, 255, 255)
BLACK = (0, 0, 0)
GREEN = (0, 128, 0)
YELLOW = (255, 255, 0)
RED = (255, 0, 0)

STRIP_HEIGHT = 41      # px, each of the two strips under the scene
SHORE_WIDTH = 73       # px
SHORE_HEIGHT = 49      # px; the islands' tops are level with the shore's top
ISLAND_WIDTH = 16      # px
VERDICT_ABOVE = 150    # px from the verdict's top to the islands' top

SOURCE_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SANITIZER_ENV = {
    "ASAN_OPTIONS": "abort_on_error=0",
    # The session bus and font configuration libraries keep a little memory for the process's life.
    "LSAN_OPTIONS": "print_suppressions=0:suppressions=" + os.path.join(os.path.dirname(__file__), "lsan.supp"),
}


def executable():
    path = os.environ.get("PLUSSZO_EXECUTABLE")
    if not path:
        raise RuntimeError("PLUSSZO_EXECUTABLE names the program to test")
    return path


def ink(pixel):
    """How red a pixel of the control strip is: the exercise's and the answer's text."""
    r, g, b = pixel
    # Red text blended over the strip's grey: r - g grows with the glyph's coverage.
    return max(0, min(255, r - max(g, b))) / 255.0


class Glyph:
    def __init__(self, x0, x1, y0, rows):
        self.x0, self.x1 = x0, x1  # screen columns, x1 exclusive
        self.y0 = y0               # screen row of the first of rows
        self.rows = rows           # ink values, trimmed to the glyph's inked rows


class Game:
    """One copy of the program in a folder of its own on its own display."""

    def __init__(self, session=None, folder=None, user=None, env=None):
        self.own_session = session is None
        self.x = session or XSession()
        self.folder = folder or tempfile.mkdtemp(prefix="plusszo-e2e-")
        self.user = user
        self.extra_env = env or {}
        self.process = None
        self.window = None
        self.limit = 10  # the limit in force, which the number line's scale follows
        self.runtime = None

    # -- life cycle ------------------------------------------------------------------
    @property
    def program(self):
        return os.path.join(self.folder, "plusszo")

    @property
    def ini(self):
        return os.path.join(self.folder, "plusszo.ini")

    def start(self):
        if not os.path.exists(self.program):
            shutil.copy(executable(), self.program)
        self.runtime = tempfile.mkdtemp(prefix="plusszo-runtime-")
        env = dict(self.x.env, XDG_RUNTIME_DIR=self.runtime, **SANITIZER_ENV)
        env.update(self.extra_env)
        argv = [self.program]
        if self.user:
            shutil.chown(self.runtime, self.user)
            argv = ["runuser", "-u", self.user, "--", "env"] + ["%s=%s" % kv for kv in env.items()] + argv
        others = set(self.x.windows(TITLE))
        self.process = self.x.start(argv, env=env, cwd=self.folder)
        self.window = wait_until(lambda: next((w for w in self.x.windows(TITLE) if w not in others), None),
                                 what="the main window")
        self.measure()
        # The first exercise is drawn once the islands show.
        wait_until(lambda: self.islands()[0] is not None, what="the scene")
        return self

    def close(self, timeout=DEFAULT_TIMEOUT):
        """Closes the main window as a window manager would; the exit code."""
        self.x.close_window(self.window)
        return self.process.wait(timeout)

    def stop(self):
        if self.own_session:
            self.x.close()
        shutil.rmtree(self.folder, ignore_errors=True)
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    # -- where things are -------------------------------------------------------------
    def measure(self):
        """The window's geometry and, from its pixels, where the scene lies."""
        self.left, self.top, self.width, self.height = self.x.geometry(self.window)

        def first_sky_row():
            # The scene starts below the menu bar: the first sky-blue row (clouds are blue too).
            image = self.x.grab(self.left, self.top, 4, self.height)
            return next((y for y in range(self.top, self.top + self.height) if self._bluish(image.pixel(self.left + 2, y))), None)

        self.scene_top = wait_until(first_sky_row, what="the scene's top")
        self.scene_bottom = self.top + self.height - 2 * STRIP_HEIGHT
        self.scene_height = self.scene_bottom - self.scene_top
        self.island_top = self.scene_top + self.scene_height - SHORE_HEIGHT

    @staticmethod
    def _bluish(pixel):
        return pixel[2] == 255 and pixel[0] >= 125 and pixel[1] >= 125

    def unit(self):
        return (self.width - SHORE_WIDTH - 30) / self.limit

    def number_x(self, n):
        """Screen x of the number n on the number line."""
        return self.left + self.unit() * n + SHORE_WIDTH + 7

    def number_at(self, x):
        return round((x - self.left - SHORE_WIDTH - 7) / self.unit())

    def grab_scene(self):
        return self.x.grab(self.left, self.scene_top, self.width, self.scene_height + 2 * STRIP_HEIGHT)

    def islands(self, image=None):
        """Screen x of the black and the green island's centres (None when not in view).
        Read on a row that the islands cover in front of the water strip."""
        image = image or self.grab_scene()
        y = self.island_top + ISLAND_WIDTH - 1
        found = {}
        for colour in (BLACK, GREEN):
            xs = [x for x, _ in image.find(colour, self.left, y, self.left + self.width, y + 1)]
            runs = _runs(xs)
            wide = [run for run in runs if run[1] - run[0] >= ISLAND_WIDTH - 1]
            found[colour] = (wide[0][0] + wide[0][1] + 1) / 2 if wide else None
        return found[BLACK], found[GREEN]

    def island_numbers(self, image=None):
        black, green = self.islands(image)
        return (None if black is None else self.number_at(black)), (None if green is None else self.number_at(green))

    def figure(self, image=None):
        """The black pixels of the figure above the islands' level, as a set of screen points."""
        image = image or self.grab_scene()
        return set(image.find(BLACK, self.left, self.scene_top, self.left + self.width, self.island_top))

    def sunk_figure(self, image=None):
        """The black pixels of a figure standing in the water, above the wave strip."""
        image = image or self.grab_scene()
        black, green = self.islands(image)
        covered = [c for c in (black, green) if c is not None]
        return {(x, y) for x, y in image.find(BLACK, self.left, self.island_top, self.left + self.width, self.island_top + 8)
                if all(abs(x - c) > ISLAND_WIDTH / 2 for c in covered)}

    def verdict(self, image=None):
        """'right', 'wrong' or None, by the colour of the text above the islands."""
        image = image or self.grab_scene()
        top = self.island_top - VERDICT_ABOVE
        area = (self.left, top, self.left + self.width, top + 45)
        yellow = len(image.find(YELLOW, *area))
        red = len(image.find(RED, *area))
        if yellow > 40 and red == 0:
            return "right"
        if red > 40 and yellow == 0:
            return "wrong"
        return None

    # -- the control strip: the exercise and the answer box ----------------------------
    def strip_pictures(self, image=None):
        """The red text of the exercise and of the answer box, as two Glyphs (the
        box's None when it shows no red text)."""
        image = image or self.grab_scene()
        x0, x1 = self.left + 8, self.left + 320
        y0, y1 = self.scene_bottom + 3, self.scene_bottom + STRIP_HEIGHT - 3
        columns = [x for x in range(x0, x1) if any(ink(image.pixel(x, y)) > 0.5 for y in range(y0, y1))]
        runs = [run for run in _runs(columns) if run[1] > run[0]]  # a one-pixel run is the text cursor
        if not runs:
            return None, None
        # Glyphs of one text stand at most a few pixels apart; the box begins further on.
        split = next((i + 1 for i in range(len(runs) - 1) if runs[i + 1][0] - runs[i][1] > 5), len(runs))

        def picture(first, last):
            rows = [[ink(image.pixel(x, y)) for x in range(first, last + 1)] for y in range(y0, y1)]
            inked = [i for i, row in enumerate(rows) if max(row) > 0.2]
            return Glyph(first, last + 1, y0 + inked[0], rows[inked[0]:inked[-1] + 1])

        box = picture(runs[split][0], runs[-1][1]) if split < len(runs) else None
        return picture(runs[0][0], runs[split - 1][1]), box

    def answer_box(self):
        """Screen point inside the answer box, which follows the exercise."""
        exercise = wait_until(lambda: self.strip_pictures()[0], what="the exercise")
        return exercise.x1 + 30, self.scene_bottom + STRIP_HEIGHT // 2

    def type_answer(self, text, leave=True):
        x, y = self.answer_box()
        self.x.click(x, y)
        self.x.key("ctrl+a")
        self.x.type(text)
        if leave:
            # Away from the box, so that its text cursor does not touch the digits.
            self.x.key("Tab")

    def box_picture(self):
        return self.strip_pictures()[1]

    def second_number_mismatch(self):
        """How unlike the answer box's number is to the exercise's second number
        (between the sign and the '='): the mean ink difference, at the best
        place and at the best fraction of a pixel, since the exercise sets its
        glyphs at fractions of a pixel that the box does not share."""
        exercise, box = self.strip_pictures()
        if box is None or exercise is None or len(box.rows) != len(exercise.rows):
            return None
        width, height = box.x1 - box.x0, len(box.rows)
        inked = [x for x in range(exercise.x1 - exercise.x0) if any(row[x] > 0.5 for row in exercise.rows)]
        runs = _runs(inked)
        if len(runs) < 3:
            return None
        equals = runs[-1][0]
        best = None
        for offset in range(max(runs[0][1] + 1, equals - width - 4), equals - width + 1):
            for eighth in range(8):
                f = eighth / 8.0
                error = 0.0
                for y in range(height):
                    row, glyph = exercise.rows[y], box.rows[y]
                    for x in range(width + 1):
                        shifted = (1 - f) * (glyph[x] if x < width else 0) + f * (glyph[x - 1] if x > 0 else 0)
                        error += abs(row[offset + x] - shifted)
                error /= (width + 1) * height
                best = error if best is None else min(best, error)
        return best

    def find_answer(self, add_mode):
        """The exercise's result, read from the screen: the black island gives the
        first number; each possible second number is written into the answer box
        (which takes digits only), and the one whose picture is most like the
        exercise's between the sign and the '=' is taken. Leaves the answer box
        at 0."""
        start, _ = self.island_numbers()
        low, high = self.limit // 10, self.limit - self.limit // 10
        if add_mode:
            candidates = [(start + diff, diff) for diff in range(0, self.limit - start + 1)
                          if start + diff >= max(start, self.limit // 2)]
        else:
            candidates = [(small, start - small) for small in range(low, min(start, high) + 1)]
        scored = []
        for answer, second in candidates:
            self.type_answer(str(second))
            # The island follows the box at the key release: the box shows the number.
            wait_until(lambda: self.island_numbers()[1] == second, what="the island at %d" % second)
            mismatch = self.second_number_mismatch()
            if mismatch is not None:
                scored.append((mismatch, answer))
        # The green island back at 0, off the black one.
        self.type_answer("0")
        wait_until(lambda: self.island_numbers()[1] == 0, what="the island back at 0")
        if not scored:
            raise AssertionError("no exercise with the second number %s matches the screen" % [c[1] for c in candidates])
        return min(scored)[1]

    # -- controls ---------------------------------------------------------------------
    def panel3(self):
        """Top left of the right-hand group of the control strip."""
        return self.left + self.width - 1 - 398, self.scene_bottom + 1

    def press_jump(self):
        x, y = self.panel3()
        self.x.click(x + 1 + 48, y + 7 + 14)

    def choose_operation(self, add):
        x, y = self.panel3()
        self.x.click(x + 113 + 8, y + (5 if add else 22) + 8)

    def limit_field(self):
        x, y = self.panel3()
        return x + 305 + 30, y + 9 + 12

    def menu_items(self):
        """Screen centres of the menu bar's items, left to right."""
        image = self.x.grab(self.left, self.top, self.width, self.scene_top - self.top)
        columns = [x for x in range(self.left, self.left + self.width)
                   if any(sum(image.pixel(x, y)) < 300 for y in range(self.top, self.scene_top - 1))]
        items = []
        for x in columns:
            if items and x - items[-1][1] <= 8:
                items[-1][1] = x
            else:
                items.append([x, x])
        return [((a + b) // 2, (self.top + self.scene_top) // 2) for a, b in items]


def same_picture(a, b):
    """Whether two texts look alike pixel for pixel: the same text in the same
    font and colours at the same place within a pixel draws the same."""
    if a is None or b is None or a.x1 - a.x0 != b.x1 - b.x0 or len(a.rows) != len(b.rows):
        return False
    return all(abs(p - q) < 0.12 for ra, rb in zip(a.rows, b.rows) for p, q in zip(ra, rb))


def _runs(sorted_values):
    """Runs of consecutive integers, as (first, last) pairs."""
    runs = []
    for v in sorted_values:
        if runs and v == runs[-1][1] + 1:
            runs[-1][1] = v
        else:
            runs.append([v, v])
    return [tuple(run) for run in runs]
