"""The side windows and the settings file, on a virtual X display."""

import configparser
import os
import unittest

from game import SOURCE_ROOT, TITLE, Game
from xsession import wait_until


def read_ini(path):
    parser = configparser.ConfigParser()
    parser.optionxform = str
    with open(path, encoding="cp1250") as file:
        parser.read_file(file)
    return parser


class SideWindows(unittest.TestCase):
    def setUp(self):
        self.game = Game()
        self.addCleanup(self.game.stop)
        self.game.start()
        # The menu bar is read once, while nothing in it is highlighted: a
        # menu item still drawn as chosen while a side window closes would
        # change what the bar's pixels show.
        self.menu = self.game.menu_items()

    def open_and_close(self, item, title):
        """Clicks a menu item, waits for the window it shows and closes that window."""
        game = self.game
        game.x.click(*self.menu[item])
        window = wait_until(lambda: [w for w in game.x.windows(title) if w != game.window], what=title)[0]
        game.x.close_window(window)
        wait_until(lambda: window not in game.x.windows(title), what="%s closed" % title)

    def test_pages_are_written_beside_the_program_and_shown(self):
        game = self.game
        for item, page in ((0, "sugo"), (1, "vasarlas")):
            path = os.path.join(game.folder, page + "1.htm")
            self.open_and_close(item, TITLE)
            with open(path, "rb") as written, open(os.path.join(SOURCE_ROOT, "assets", page + ".htm"), "rb") as carried:
                self.assertEqual(written.read(), carried.read())
        # The main window takes input again.
        game.type_answer("3")
        wait_until(lambda: game.island_numbers()[1] == 3, what="the island at 3")

    def test_about_window_shows_and_closes(self):
        self.open_and_close(2, "Névjegy")
        self.assertIsNone(self.game.process.poll())


class Settings(unittest.TestCase):
    def test_placement_and_limit_survive_a_restart(self):
        game = Game()
        self.addCleanup(game.stop)
        game.start()
        # "100-ig" is the fourth entry of the limit list.
        game.x.click(*game.limit_field())
        game.x.key("Down", "Down", "Down")
        game.limit = 100
        game.type_answer("50")
        wait_until(lambda: game.island_numbers()[1] == 50, what="the island at 50 of 100")
        game.x.xdotool("windowmove", game.window, 150, 120)
        wait_until(lambda: game.x.geometry(game.window)[:2] == (150, 120), what="the window moved")
        width, height = game.x.geometry(game.window)[2:]
        self.assertEqual(game.close(), 0)

        ini = read_ini(game.ini)
        self.assertEqual(ini["Beall"]["Hatar"], "3")
        self.assertEqual(dict(ini["frmPlusszo"]),
                         {"Maximal": "0", "Bal": "150", "Teto": "120", "Szel": str(width), "Mag": str(height)})

        again = Game(session=game.x, folder=game.folder)
        again.start()
        self.assertEqual((again.left, again.top, again.width, again.height), (150, 120, width, height))
        again.limit = 100
        again.type_answer("50")
        wait_until(lambda: again.island_numbers()[1] == 50, what="the island at 50 of 100 after the restart")
        self.assertEqual(again.close(), 0)


if __name__ == "__main__":
    unittest.main()
