"""The journal and the results window of the Windows program under Wine: the
same rounds as the Linux test, the file beside the program, the window's bars
judged by the verdict's colours, and a restart that keeps them."""

import csv
import os
import unittest

from wine_game import WineGame, WineSession

from results import RESULTS_TITLE, bars, open_results, play_rounds, right_share  # noqa: E402
from xsession import wait_until  # noqa: E402

PATTERN = "RWRRWRRWRR"


class Journal(unittest.TestCase):
    def check_window(self, game):
        window = open_results(game)
        drawn = wait_until(lambda: bars(game, window) or None, what="the chart's bars")
        self.assertEqual(len(drawn), 1, drawn)
        self.assertAlmostEqual(right_share(drawn[0]) * 10, 7, delta=0.3, msg=drawn)
        game.x.key("Escape")
        wait_until(lambda: window not in game.x.windows(RESULTS_TITLE), what="the results window closed by Esc")

    def test_ten_rounds_are_kept_beside_the_program_and_shown_after_a_restart(self):
        session = WineSession()
        game = WineGame(session=session)
        self.addCleanup(session.close)
        self.addCleanup(game.stop)
        game.start()
        missed = play_rounds(game, PATTERN)
        with open(os.path.join(game.folder, "plusszo-naplo.csv"), encoding="utf-8-sig", newline="") as file:
            text = file.read()
        lines = list(csv.reader(text.splitlines()))
        self.assertEqual(len(lines), 11)
        self.assertEqual([line[6] for line in lines[1:]], ["helyes" if c == "R" else "hibás" for c in PATTERN])
        self.assertEqual(sorted("%s+%s" % (line[2], line[3]) for line in lines[1:] if line[6] == "hibás"),
                         sorted(missed.elements()))
        self.check_window(game)
        self.assertEqual(game.close(), 0)

        again = WineGame(session=session, folder=game.folder)
        self.addCleanup(again.stop)
        again.start()
        self.check_window(again)
        self.assertEqual(again.close(), 0)


if __name__ == "__main__":
    unittest.main()
