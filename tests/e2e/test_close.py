"""A close whose settings cannot be saved never traps the user: the first
failure is reported and keeps the window, the next one asks whether to quit
without saving, and the answer is followed."""

import os
import unittest

from game import TITLE, Game
from xsession import DEFAULT_TIMEOUT, wait_until


class TrappedClose(unittest.TestCase):
    def test_second_failed_close_asks_and_igen_quits(self):
        # No place takes the file: a folder stands where it would go beside the
        # program, and the user's configuration folder is /dev/null.
        game = Game(env={"XDG_CONFIG_HOME": "/dev/null"})
        self.addCleanup(game.stop)
        os.makedirs(game.ini)
        game.start()

        def box_over_the_window():
            return wait_until(lambda: next((w for w in game.x.windows(TITLE) if w != game.window), None),
                              what="a box over the window")

        def answer(box, *keys):
            game.x.key(*keys)
            wait_until(lambda: box not in game.x.windows(TITLE), what="the box closed")

        game.x.close_window(game.window)
        answer(box_over_the_window(), "Return")  # the error box's OK
        self.assertIsNone(game.process.poll())

        game.x.close_window(game.window)
        answer(box_over_the_window(), "Return")  # "Nem", the default
        self.assertIsNone(game.process.poll())
        self.assertIn(game.window, game.x.windows(TITLE))

        game.x.close_window(game.window)
        box_over_the_window()
        game.x.key("Tab", "space")  # on to "Igen"
        self.assertEqual(game.process.wait(DEFAULT_TIMEOUT), 0)
        self.assertEqual(sorted(os.listdir(game.folder)), ["plusszo", "plusszo.ini"])


if __name__ == "__main__":
    unittest.main()
