"""The game on a dense screen: Qt scales the whole window, so every number of
the layout is in logical pixels. Read at scale 2, asked for in the two ways a
desktop does it (QT_SCALE_FACTOR, and Xft.dpi 192 in the X resources), against
the same game at scale 1."""

import os
import shutil
import tempfile
import unittest

from desktop import Desktop
from game import SANITIZER_ENV, SHORE, SKY, TITLE, executable
from test_game import mirrored, shape
from xsession import wait_until

DESIGN_WIDTH = 705      # logical px, the client area's width
STRIP_HEIGHT = 41       # logical px, each strip under the scene
SHORE_WIDTH = 73        # logical px
WHITE_TEXT = 200        # a strip pixel this bright in every channel is white text


class Scaled:
    """One copy of the program on a desktop of its own, read by its pixels."""

    def __init__(self, test, factor, env=None, resources=None):
        self.factor = factor
        self.desktop = Desktop(1920, 1200, resources=resources)
        test.addCleanup(self.desktop.close)
        folder = tempfile.mkdtemp(prefix="plusszo-hidpi-")
        test.addCleanup(shutil.rmtree, folder, True)
        program = os.path.join(folder, "plusszo")
        shutil.copy(executable(), program)
        runtime = tempfile.mkdtemp(prefix="plusszo-runtime-")
        test.addCleanup(shutil.rmtree, runtime, True)
        self.desktop.start([program], env=dict(self.desktop.env, XDG_RUNTIME_DIR=runtime, **SANITIZER_ENV,
                                               **(env or {})), cwd=folder)
        self.window = wait_until(lambda: (self.desktop.windows(TITLE) or [None])[0], what="the main window")
        self.left, self.top, self.width, self.height = self.desktop.geometry(self.window)
        self.scene_bottom = self.top + self.height - round(2 * STRIP_HEIGHT * factor)

    def px(self, logical):
        return round(logical * self.factor)

    def grab(self):
        return self.desktop.grab(self.left, self.top, self.width, self.height)

    def shore_width(self):
        image = self.grab()
        y = self.scene_bottom - self.px(3)
        return next(x for x in range(self.left, self.left + self.width) if image.pixel(x, y) != SHORE) - self.left

    def radio_text_right(self):
        """How far right the white text of "Összeadás" and "Kivonás" reaches, from
        the left edge of the group the radio buttons are in."""
        image = self.grab()
        group = self.left + self.width - self.px(1 + 398)
        xs = [x for y in range(self.scene_bottom + self.px(5), self.scene_bottom + self.px(39))
              for x in range(group, group + self.px(235))
              if min(image.pixel(x, y)) > WHITE_TEXT]
        return max(xs) - group if xs else None  # None before the first paint

    def figure(self):
        """The figure's black pixels, above the islands' level and below the
        menu bar's text."""
        image = self.grab()
        island_top = self.scene_bottom - self.px(49)
        return set(image.find((0, 0, 0), self.left, self.top + self.px(40), self.left + self.width, island_top))


class HighDpi(unittest.TestCase):
    def test_scale_two_draws_the_design_twice_as_large_and_sharp(self):
        plain = Scaled(self, 1)
        plain_height = plain.height
        plain_text = wait_until(plain.radio_text_right, what="the radio buttons' text")
        self.assertEqual(plain.width, DESIGN_WIDTH)
        wait_until(lambda: plain.shore_width() == SHORE_WIDTH, what="the shore at scale 1")

        for how, scaled in (("QT_SCALE_FACTOR=2", lambda: Scaled(self, 2, env={"QT_SCALE_FACTOR": "2"})),
                            ("Xft.dpi 192", lambda: Scaled(self, 2, resources="Xft.dpi: 192\n"))):
            game = scaled()
            self.assertEqual((game.width, game.height), (2 * DESIGN_WIDTH, 2 * plain_height), how)
            wait_until(lambda: game.shore_width() == 2 * SHORE_WIDTH, what="the shore twice as wide, " + how)
            # Nothing clipped: the captions reach twice as far as at scale 1.
            text = wait_until(game.radio_text_right, what="the radio buttons' text")
            self.assertLessEqual(abs(text - 2 * plain_text), 4, how)

            figure = wait_until(game.figure, what="the figure")
            # Its frames are drawn pixel for pixel twice as large, sharp: every
            # black pixel lies in a black 2 x 2 block.
            x0 = min(x for x, _ in figure)
            y0 = min(y for _, y in figure)
            self.assertEqual(len(figure), 4 * len({((x - x0) // 2, (y - y0) // 2) for x, y in figure}), how)
            # Mirrored for a subtraction.
            game.desktop.click(game.left + game.width - game.px(1 + 398) + game.px(113 + 8),
                               game.scene_bottom + game.px(22 + 8))
            wait_until(lambda: shape(game.figure()) == mirrored(shape(figure)), what="the mirrored figure")

            # The clouds are blended into the sky: around them nothing is darker
            # than the sky in any channel (but for one step of rounding where a
            # scaled cloud's edge is smoothed).
            def sky():
                image = game.grab()
                return [image.pixel(x, y) for y in range(game.top + game.px(30), game.top + game.height // 3, 2)
                        for x in range(game.left, game.left + game.width, 2)]

            wait_until(lambda: any(p != SKY for p in sky()), what="a cloud in the sky")
            darker = [p for p in sky() if p[0] < SKY[0] - 1 or p[1] < SKY[1] - 1 or p[2] < SKY[2] - 1]
            self.assertFalse(darker, "%s: darker than the sky: %s" % (how, sorted(set(darker))[:10]))


if __name__ == "__main__":
    unittest.main()
