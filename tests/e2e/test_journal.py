"""The journal and the results window on a virtual X display: rounds played
are shown in the window's bars (judged by the verdict's colours) and its list
of missed exercises (read as a screen reader reads it), and kept over a
restart; a folder that cannot be written plays on and the window says so;
the file opens in LibreOffice Calc with its columns and accents; the practice's
switch kept in the settings."""

import csv
import json
import os
import shutil
import subprocess
import tempfile
import unittest

from desktop import Desktop
from game import Game
from results import RESULTS_TITLE, bars, open_results, play_rounds, right_share, shows_problem
from test_accessible import PROBE
from test_faults import folder_for, ordinary_user
from test_windows import read_ini
from xsession import wait_until

JOURNAL = "plusszo-naplo.csv"
HEADER = ["Időpont", "Művelet", "Első szám", "Második szám", "Határ", "Válasz", "Eredmény", "Hogyan", "Másodperc"]


def accessible_objects(desktop, ready=lambda objects: True):
    """The program's objects on the accessibility bus, once ready says they are there."""
    def probe():
        result = subprocess.run(PROBE + ["tree", "plusszo"], env=desktop.env, capture_output=True, text=True,
                                timeout=60)
        lines = [json.loads(line) for line in result.stdout.splitlines()]
        return lines if lines and "error" not in lines[0] and ready(lines) else None

    return wait_until(probe, timeout=90, interval=0.5, what="the program's objects on the accessibility bus")


def read_bytes(path):
    if not os.path.exists(path):
        return b""
    with open(path, "rb") as file:
        return file.read()


def shown_labels(objects):
    return [o["name"] for o in objects if o["role"] == "label" and o["showing"]]


def close_results(game, window):
    game.x.key("Escape")
    wait_until(lambda: window not in game.x.windows(RESULTS_TITLE), what="the results window closed by Esc")


class Rounds(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop(bus=True)
        self.addCleanup(self.desktop.close)
        self.folder = tempfile.mkdtemp(prefix="plusszo-e2e-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def start(self):
        game = Game(session=self.desktop, folder=self.folder, env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        game.start()
        return game

    def check_window(self, game, missed):
        """The results window shows ten jumps, seven right, and the missed exercises."""
        window = open_results(game)
        drawn = wait_until(lambda: bars(game, window) or None, what="the chart's bars")
        self.assertEqual(len(drawn), 1, drawn)  # every round was played today
        self.assertAlmostEqual(right_share(drawn[0]) * 10, 7, delta=0.3, msg=drawn)
        labels = shown_labels(accessible_objects(self.desktop, lambda o: "Összesen 10 ugrás" in shown_labels(o)))
        # Each missed exercise stands in the list, followed by how often it was missed.
        for text, times in missed.items():
            self.assertIn(text, labels)
            self.assertEqual(labels[labels.index(text) + 1], "%d alkalommal" % times)
        self.assertIn("Ma: 7 helyes, 3 hibás", labels)
        close_results(game, window)

    def test_ten_rounds_fill_the_window_and_a_restart_keeps_them(self):
        game = self.start()
        missed = play_rounds(game, "RWRRWRRWRR")
        with open(os.path.join(self.folder, JOURNAL), encoding="utf-8-sig") as file:
            lines = list(csv.reader(file))
        self.assertEqual(lines[0], HEADER)
        self.assertEqual([line[6] for line in lines[1:]], ["helyes" if c == "R" else "hibás" for c in "RWRRWRRWRR"])
        self.check_window(game, missed)
        self.assertEqual(game.close(), 0)

        again = self.start()
        self.check_window(again, missed)
        self.assertEqual(again.close(), 0)


class ReadOnlyFolder(unittest.TestCase):
    def test_a_journal_that_cannot_be_kept_leaves_the_game_playing_and_the_window_says_so(self):
        user = ordinary_user()
        home = folder_for(user)
        self.addCleanup(shutil.rmtree, home, True)
        shutil.copy(os.path.join(os.path.dirname(__file__), "lsan.supp"), home)
        env = {"HOME": home, "XDG_CONFIG_HOME": home + "/config", "XDG_DATA_HOME": home + "/data",
               "LSAN_OPTIONS": "print_suppressions=0:suppressions=" + home + "/lsan.supp"}
        game = Game(folder=folder_for(user), user=user, env=env)
        self.addCleanup(game.stop)
        shutil.copy(os.environ["PLUSSZO_EXECUTABLE"], game.program)
        # Neither beside the program nor in the user's folders can anything be written.
        os.chmod(game.folder, 0o555)
        os.chmod(home, 0o555)
        self.addCleanup(os.chmod, game.folder, 0o755)
        self.addCleanup(os.chmod, home, 0o755)
        game.start()

        play_rounds(game, "WW")  # each jump judged, the next exercise drawn
        self.assertFalse(os.path.exists(os.path.join(game.folder, JOURNAL)))
        window = open_results(game)
        wait_until(lambda: shows_problem(game, window), what="the window saying that the journal cannot be kept")
        close_results(game, window)
        self.assertIsNone(game.process.poll())


class Spreadsheet(unittest.TestCase):
    def test_libreoffice_calc_reads_the_journals_columns_and_accents(self):
        soffice = shutil.which("soffice")
        if soffice is None:
            if os.environ.get("CI") == "true":
                self.fail("soffice is missing (Debian's libreoffice-calc-nogui): scripts/setup.sh test installs it")
            self.skipTest("soffice is missing: install libreoffice-calc-nogui to open the journal as Calc does")
        with Game() as game:
            game.start()
            play_rounds(game, "W")
            game.choose_operation(False)
            wait_until(lambda: (lambda n: n[0] is not None and n[0] > 0)(game.island_numbers()),
                       what="a subtraction")
            game.type_answer("0")  # no subtraction here gives 0
            wait_until(lambda: game.island_numbers()[1] == 0, what="the answer 0")
            game.press_jump()
            wait_until(game.verdict, timeout=30, what="the verdict")
            journal = os.path.join(game.folder, JOURNAL)
            written = wait_until(lambda: (lambda text: text if text.count(b"\n") == 3 else None)(read_bytes(journal)),
                                 what="three lines in the journal")

        self.assertTrue(written.startswith(b"\xef\xbb\xbf"))
        work = tempfile.mkdtemp(prefix="plusszo-calc-")
        self.addCleanup(shutil.rmtree, work, True)
        source = os.path.join(work, "Plusszo-naplo.csv")
        with open(source, "wb") as file:
            file.write(written)
        # Opened as Calc's import takes a file that begins with the UTF-8
        # byte-order mark (comma, double quote, UTF-8), then saved as Calc writes CSV.
        subprocess.run([soffice, "--headless", "--infilter=CSV:44,34,76,1",
                        "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir",
                        os.path.join(work, "out"), source],
                       env=dict(os.environ, HOME=work), capture_output=True, timeout=180, check=True)
        with open(os.path.join(work, "out", "Plusszo-naplo.csv"), encoding="utf-8") as file:
            read = list(csv.reader(file))
        rows = list(csv.reader(written.decode("utf-8-sig").splitlines()))
        self.assertEqual(read, rows)
        self.assertEqual(read[0], HEADER)
        self.assertEqual([(row[1], row[6], row[7]) for row in read[1:]],
                         [("összeadás", "hibás", "gépelés"), ("kivonás", "hibás", "gépelés")])


class PracticeSetting(unittest.TestCase):
    def test_gyakorol_in_the_settings_switches_the_practice_on_and_is_kept(self):
        desktop = Desktop(bus=True)
        self.addCleanup(desktop.close)
        game = Game(session=desktop, env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.addCleanup(game.stop)
        with open(game.ini, "w", encoding="cp1250", newline="") as file:
            file.write("[Beall]\r\nHatar=0\r\nGyakorol=1\r\n")
        game.start()
        objects = accessible_objects(desktop, lambda o: any(x["role"] == "menu item" for x in o))
        menu = {o["name"]: o["checked"] for o in objects if o["role"] == "menu item"}
        self.assertEqual(menu.get("Gyakorold a hibákat: be"), True, menu)

        window = open_results(game)
        box = next(o for o in accessible_objects(desktop, lambda o: any(x["role"] == "check box" for x in o))
                   if o["role"] == "check box")
        self.assertEqual((box["name"], box["checked"]), ("Gyakorold a hibákat", True))
        close_results(game, window)
        self.assertEqual(game.close(), 0)
        self.assertEqual(read_ini(game.ini)["Beall"]["Gyakorol"], "1")


if __name__ == "__main__":
    unittest.main()
