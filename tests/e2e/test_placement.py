"""The window's place and size under a window manager with a frame (openbox):
closed maximised, started maximised, and stored values that do not fit."""

import os
import unittest

from desktop import Desktop
from game import Game
from test_windows import read_ini
from xsession import wait_until


class PlacedGame(Game):
    """The program without reading its scene: a window partly off the screen
    has pixels that cannot be read."""

    def measure(self):
        pass

    def islands(self, image=None):
        return 0, 0


class Placement(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.folder = None

    def start(self, ini=None):
        game = PlacedGame(session=self.desktop, folder=self.folder)
        self.folder = game.folder
        if ini is not None:
            with open(game.ini, "w", encoding="cp1250") as file:
                file.write(ini)
        game.start()
        return game

    def stored(self):
        return dict(read_ini(os.path.join(self.folder, "plusszo.ini"))["frmPlusszo"])

    def close_maximised_from_the_default_place(self):
        """Starts with nothing stored, maximises, closes; returns the normal
        outer bounds and the values they should be stored as."""
        desktop = self.desktop
        game = self.start()
        wait_until(lambda: desktop.outer(game.window)[:2] == (100, 100), what="the default place")
        normal = desktop.outer(game.window)
        desktop.set_maximised(game.window, True)
        self.assertEqual(game.close(), 0)
        return normal, {"Bal": str(normal[0]), "Teto": str(normal[1]), "Szel": str(normal[2]), "Mag": str(normal[3])}

    def test_closed_maximised_it_comes_back_with_its_normal_bounds_exactly(self):
        desktop = self.desktop
        normal, bounds = self.close_maximised_from_the_default_place()
        self.assertEqual(self.stored(), dict(Maximal="1", **bounds))

        # However often it is closed maximised, the normal bounds stay.
        for run in range(3):
            game = self.start()
            wait_until(lambda: desktop.maximised(game.window), what="maximised at run %d" % run)
            self.assertEqual(game.close(), 0)
            self.assertEqual(self.stored(), dict(Maximal="1", **bounds), "run %d" % run)

    def test_started_maximised_it_restores_to_its_normal_bounds(self):
        desktop = self.desktop
        normal, bounds = self.close_maximised_from_the_default_place()

        game = self.start()
        wait_until(lambda: desktop.maximised(game.window), what="maximised")
        desktop.set_maximised(game.window, False)
        wait_until(lambda: desktop.outer(game.window) == normal, what="the normal bounds %s" % (normal,))
        self.assertEqual(game.close(), 0)
        self.assertEqual(self.stored(), dict(Maximal="0", **bounds))

    def test_started_maximised_with_nothing_stored_it_keeps_the_default_place(self):
        desktop = self.desktop
        game = self.start("[frmPlusszo]\nMaximal=1\n")
        wait_until(lambda: desktop.maximised(game.window), what="maximised")
        self.assertEqual(game.close(), 0)
        # The size it never had in the normal state is left to the next start.
        self.assertEqual(self.stored(), {"Maximal": "1", "Bal": "100", "Teto": "100"})

        game = self.start("[frmPlusszo]\nBal=100\nTeto=100\n")
        outer = wait_until(lambda: (lambda o: o if o[:2] == (100, 100) else None)(desktop.outer(game.window)),
                           what="the default place")
        x, y, width, height = desktop.geometry(game.window)
        self.assertEqual(width, 705)
        self.assertEqual(game.close(), 0)
        self.assertEqual(self.stored(), {"Bal": "100", "Teto": "100", "Szel": str(outer[2]), "Mag": str(outer[3]),
                                         "Maximal": "0"})

    def test_stored_values_that_do_not_fit_are_kept_to_the_screen(self):
        desktop = self.desktop
        screen_width, screen_height = desktop.screen_size
        for stored in ("Bal=100\nTeto=100\nSzel=100000\nMag=100000\n",
                       "Bal=2147483647\nTeto=-2147483648\nSzel=700\nMag=500\n",
                       "Bal=-2147483648\nTeto=2147483647\nSzel=-2147483648\nMag=2147483647\n"):
            game = self.start("[frmPlusszo]\n" + stored)
            # The frame is known only once the window shows: the size is then
            # corrected to the stored outer size, kept to the screen.
            def fitted():
                outer = desktop.outer(game.window)
                return outer if outer and outer[2] <= screen_width and outer[3] <= screen_height else None

            x, y, width, height = wait_until(fitted, what="the frame within the screen for " + stored)
            self.assertTrue(x < screen_width and y < screen_height and x + width > 0 and y + height > 0,
                            "%s: at %s" % (stored, (x, y, width, height)))
            self.assertEqual(game.close(), 0)
            written = self.stored()
            self.assertLessEqual(int(written["Szel"]), screen_width, stored)
            self.assertLessEqual(int(written["Mag"]), screen_height, stored)


if __name__ == "__main__":
    unittest.main()
