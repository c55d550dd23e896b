"""Faults from outside: a settings folder that cannot be written or holds a
file planted by someone else, a program killed while it writes its settings or
a page, a program folder that cannot be written, a disk that stores each write
only in part."""

import os
import pwd
import random
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from game import SOURCE_ROOT, TITLE, Game
from xsession import wait_until

USER = "plusszo-e2e"


def ordinary_user():
    """A user that is not root (root writes anywhere), created when missing."""
    if os.geteuid() != 0:
        raise unittest.SkipTest("needs root to run the program as another user")
    try:
        pwd.getpwnam(USER)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", USER], check=True)
    return USER


def folder_for(user):
    folder = tempfile.mkdtemp(prefix="plusszo-e2e-")
    shutil.chown(folder, user)
    os.chmod(folder, 0o755)
    return folder


class UnwritableFolders(unittest.TestCase):
    def setUp(self):
        self.user = ordinary_user()
        self.home = folder_for(self.user)
        self.addCleanup(shutil.rmtree, self.home, True)
        env = {"HOME": self.home, "XDG_CONFIG_HOME": self.home + "/config", "XDG_DATA_HOME": self.home + "/data",
               "LSAN_OPTIONS": "print_suppressions=0:suppressions=" + self.home + "/lsan.supp"}
        shutil.copy(os.path.join(os.path.dirname(__file__), "lsan.supp"), self.home)
        self.game = Game(folder=folder_for(self.user), user=self.user, env=env)
        self.addCleanup(self.game.stop)
        shutil.copy(os.environ["PLUSSZO_EXECUTABLE"], self.game.program)

    def test_failed_save_keeps_the_window_open_until_the_folder_is_writable(self):
        game = self.game
        game.start()
        os.chmod(game.folder, 0o555)
        game.x.close_window(game.window)
        # The error box, under the program's title, over the window that stays.
        box = wait_until(lambda: [w for w in game.x.windows(TITLE) if w != game.window], what="the error box")[0]
        self.assertIn(game.window, game.x.windows(TITLE))
        self.assertIsNone(game.process.poll())
        self.assertFalse(os.path.exists(game.ini))
        game.x.close_window(box)
        wait_until(lambda: box not in game.x.windows(TITLE), what="the error box closed")

        os.chmod(game.folder, 0o755)
        self.assertEqual(game.close(), 0)
        with open(game.ini) as ini:
            self.assertIn("Hatar=0", ini.read())

    def test_settings_file_planted_in_a_shared_folder_sends_the_save_home(self):
        # The program's folder is shared (everyone writes it, sticky as /tmp)
        # and another user has put a link at plusszo.ini to a file anyone may
        # write: the save cannot replace it, so the program saves into the
        # user's own folder from the start and the close goes through.
        game = self.game
        os.chown(game.folder, 0, 0)
        os.chmod(game.folder, 0o1777)
        victim = os.path.join(self.home, "victim")
        with open(victim, "w") as file:
            file.write("[Beall]\nHatar=7\n")
        os.chmod(victim, 0o666)
        os.symlink(victim, game.ini)
        os.lchown(game.ini, 65534, 65534)  # someone else than the player
        game.start()
        self.assertEqual(game.close(), 0)
        with open(os.path.join(self.home, "config", "plusszo", "plusszo.ini")) as ini:
            self.assertIn("Hatar=0", ini.read())
        with open(victim) as file:
            self.assertEqual(file.read(), "[Beall]\nHatar=7\n")
        self.assertTrue(os.path.islink(game.ini))

    def test_help_page_goes_to_the_users_data_folder(self):
        game = self.game
        os.chmod(game.folder, 0o555)
        game.start()
        game.x.click(*game.menu_items()[0])
        wait_until(lambda: [w for w in game.x.windows(TITLE) if w != game.window], what="the help window")
        with open(os.path.join(self.home, "data", "plusszo", "sugo1.htm"), "rb") as written, \
                open(os.path.join(SOURCE_ROOT, "assets", "sugo.htm"), "rb") as carried:
            self.assertEqual(written.read(), carried.read())
        self.assertEqual(os.listdir(game.folder), ["plusszo"])


class KilledWhileWriting(unittest.TestCase):
    """A save replaces the settings file whole: a kill at any moment leaves all
    of the old save or all of the new one, never a torn file or a mix of keys
    from both, and the next save clears away what a killed one left behind."""

    KILLS = 200
    KEYS = ("Maximal", "Bal", "Teto", "Szel", "Mag")

    def test_file_is_always_old_or_new(self):
        writer = os.environ["PLUSSZO_SETTINGS_WRITER"]
        folder = tempfile.mkdtemp(prefix="plusszo-kill-")
        self.addCleanup(shutil.rmtree, folder, True)
        path = os.path.join(folder, "plusszo.ini")
        # A file of some size, so that a torn write shows, with the main
        # window's keys after a section of someone else's.
        filler = "".join("Kulcs%d=%s\r\n" % (i, "x" * (i % 50)) for i in range(3000))
        template = "[Beall]\r\nHatar=%s\r\n[Egyeb]\r\n" + filler + "[frmPlusszo]\r\n" + \
            "".join(key + "=%s\r\n" for key in self.KEYS)
        with open(path, "w", newline="") as file:
            file.write(template % ((0,) * (1 + len(self.KEYS))))
        pattern = re.compile(re.escape(template).replace("%s", r"(\d+)"), re.S)

        def saved_values():
            with open(path, newline="") as file:
                text = file.read()
            match = pattern.fullmatch(text)
            self.assertIsNotNone(match, "torn settings file after a kill: %d bytes" % len(text))
            values = [int(v) for v in match.groups()]
            hatar, maximal, others = values[0], values[1], values[2:]
            return hatar, all(v == hatar for v in others) and maximal == hatar % 2

        def temporary_files():
            return [name for name in os.listdir(folder) if name != "plusszo.ini"]

        # How long one save takes here, so that the kills fall before, in and
        # between the saves of each run.
        with subprocess.Popen([writer, path], stdout=subprocess.PIPE, text=True) as process:
            process.stdout.readline()
            began = time.monotonic()
            for _ in range(3):
                last = int(process.stdout.readline())
            save_time = (time.monotonic() - began) / 3
            process.kill()

        rng = random.Random(7)
        completed = 0
        mixed = 0
        most_left = 0
        killed_in_first_save = 0
        # At least KILLS runs, and more (up to four times as many) until the
        # kills have fallen both into the first save of a run and after some
        # saves often enough: on a busy machine a save can take longer than
        # the one measured above, and fewer kills land inside the first.
        run = -1
        while True:
            run += 1
            covered = min(killed_in_first_save, run - killed_in_first_save) > self.KILLS // 10
            if run >= 4 * self.KILLS or (run >= self.KILLS and covered):
                break
            with subprocess.Popen([writer, path], stdout=subprocess.PIPE, text=True) as process:
                self.assertEqual(process.stdout.readline(), "ready\n")
                # Every other run is killed only after a save completed, so
                # that kills fall into later saves however slow the machine.
                printed = [int(process.stdout.readline())] if run % 2 else []
                time.sleep(rng.uniform(0, 2 * save_time))
                process.send_signal(signal.SIGKILL)
                printed += [int(line) for line in process.stdout.read().split()]
            value, whole = saved_values()
            mixed += not whole
            # Only the save under way when the kill came can have left a file.
            most_left = max(most_left, len(temporary_files()))
            done = printed[-1] if printed else last
            killed_in_first_save += not printed
            # The save under way when the kill came may have been completed.
            self.assertIn(value, (done, done + 1))
            completed += value - last
            last = value
        left_after_kills = len(temporary_files())
        # The next save clears away what the killed ones left.
        subprocess.run([writer, path, "1"], check=True, stdout=subprocess.DEVNULL)
        print("%d kills, %d completed saves, %.0f ms a save, %d mixed saves, at most %d temporary file(s) at once, "
              "%d after the kills, %d after the next save"
              % (run, completed, 1000 * save_time, mixed, most_left, left_after_kills, len(temporary_files())))
        self.assertEqual(mixed, 0)
        self.assertLessEqual(most_left, 1)
        self.assertEqual(temporary_files(), [])
        # The kills fell both into the first save of a run and after some saves.
        self.assertGreater(killed_in_first_save, self.KILLS // 10)
        self.assertGreater(run - killed_in_first_save, self.KILLS // 10)



class PageWrites(unittest.TestCase):
    """A help or purchase page is written whole through writes the system
    stores only in part, and a write killed at any moment leaves at most its
    own temporary file, which the next write of the page clears away."""

    KILLS = 60
    PAGE = os.path.join(SOURCE_ROOT, "assets", "sugo.htm")

    def setUp(self):
        self.writer = os.environ["PLUSSZO_PAGE_WRITER"]
        self.folder = tempfile.mkdtemp(prefix="plusszo-page-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.path = os.path.join(self.folder, "sugo1.htm")
        with open(self.PAGE, "rb") as page:
            self.page = page.read()

    def slowed(self, piece, pause_ms):
        """The writer's environment with its file writes cut into pieces of
        piece bytes, each after a pause."""
        env = dict(os.environ, LD_PRELOAD=os.environ["PLUSSZO_SLOW_WRITES"], PLUSSZO_WRITE_PIECE=str(piece),
                   PLUSSZO_WRITE_PAUSE_MS=str(pause_ms))
        # The preloaded library comes before the sanitizers' own.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
        return env

    def leftovers(self):
        return sorted(name for name in os.listdir(self.folder) if name != "sugo1.htm")

    def test_short_writes_are_continued(self):
        result = subprocess.run([self.writer, self.path, self.PAGE, "2"], env=self.slowed(512, 0),
                                stdout=subprocess.PIPE, text=True)
        self.assertEqual(result.returncode, 0, "a write stored in part ended the page")
        with open(self.path, "rb") as written:
            self.assertEqual(written.read(), self.page)
        self.assertEqual(self.leftovers(), [])

    def test_killed_writes_leave_nothing_after_the_next_write(self):
        # Each write waits 300 ms, so the kills fall before, in and after the
        # first write of the page.
        env = self.slowed(0, 300)
        rng = random.Random(11)
        most_left = 0
        killed_mid_write = 0
        for _ in range(self.KILLS):
            with subprocess.Popen([self.writer, self.path, self.PAGE], stdout=subprocess.PIPE, text=True,
                                  env=env) as process:
                self.assertEqual(process.stdout.readline(), "ready\n")
                time.sleep(rng.uniform(0, 0.6))
                process.send_signal(signal.SIGKILL)
                process.stdout.read()
            left = self.leftovers()
            killed_mid_write += bool(left)
            most_left = max(most_left, len(left))
            # Whatever the moment, the page is the old one or the new one.
            if os.path.exists(self.path):
                with open(self.path, "rb") as written:
                    self.assertEqual(written.read(), self.page)
        left_after_kills = len(self.leftovers())
        subprocess.run([self.writer, self.path, self.PAGE, "1"], check=True, stdout=subprocess.DEVNULL)
        print("%d kills, %d in the middle of a write, at most %d temporary file(s) at once, %d after the kills, "
              "%d after the next write" % (self.KILLS, killed_mid_write, most_left, left_after_kills,
                                           len(self.leftovers())))
        self.assertGreater(killed_mid_write, self.KILLS // 10)
        self.assertLessEqual(most_left, 1)
        self.assertEqual(self.leftovers(), [])


if __name__ == "__main__":
    unittest.main()
