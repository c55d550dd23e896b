"""The Windows program played under Wine on a virtual X display: real mouse and
keyboard input, judged by screen pixels, the files it writes and the programs
it starts."""

import os
import shutil
import subprocess
import unittest

# wine_game puts the Linux end-to-end tests' folder on the module path.
from wine_game import (WINE_TIMEOUT, WineGame, portable_folder, temporary_folder, unix_path, use_wine_game, wine,
                       wine_env, windows_path)

import test_game  # noqa: E402
import test_windows  # noqa: E402
import game as game_module  # noqa: E402
from game import SHORE, SKY, WATER  # noqa: E402
from xsession import wait_until  # noqa: E402

# The Linux tests of the jump and of the side windows and settings, as they are,
# with the Windows program.
use_wine_game(test_game, test_windows)
Jump = test_game.Jump
SideWindows = test_windows.SideWindows

ABOUT = "Névjegy"
ABOUT_MENU_ITEM = 2
# Where the About window shows what, in its client area.
VERSION_ROWS = range(107, 123)
ADDRESS_POINT = (6 + 141, 6 + 249)
OK_POINT = (6 + 141, 6 + 324)
HOME_PAGE = "https://www.kavrin.example/"
WEB_PAGE_COMMAND_KEY = r"HKLM\SOFTWARE\Classes\htmlfile\shell\opennew\command"
# What a default Wine prefix, like many a Windows, has instead: the open
# commands of web pages and of the web's protocols.
OPEN_COMMAND_KEYS = [r"HKLM\SOFTWARE\Classes\%s\shell\open\command" % kind for kind in ("htmlfile", "http", "https")]


class FirstStart(unittest.TestCase):
    def test_scene_shows_and_closing_writes_the_settings_beside_it_in_windows_line_ends(self):
        game = WineGame()
        self.addCleanup(game.stop)
        game.start()  # found by its title, "Kavrin Plusszo"
        self.assertEqual((game.width, game.scene_height), (705, 371))
        image = game.grab_scene()
        s = lambda x, y: image.pixel(game.left + x, game.scene_top + y)  # noqa: E731, scene coordinates
        self.assertEqual(s(10, 340), SHORE)
        self.assertEqual(s(400, 369), WATER)
        black, green = game.islands(image)
        self.assertEqual({s(x, 290) for x in range(0, 705, 20) if abs(game.left + x - black) > 30}, {SKY})
        self.assertEqual(game.number_at(green), 0)
        self.assertIn(game.number_at(black), range(1, 10))
        self.assertTrue(game.figure(image))

        self.assertEqual(game.close(), 0)
        with open(game.ini, "rb") as file:
            text = file.read()
        self.assertIn(b"[frmPlusszo]\r\n", text)
        self.assertEqual(text.count(b"\n"), text.count(b"\r\n"))


def patched_version(folder, version):
    """Rewrites the product version in the version resource of the copy in folder."""
    path = os.path.join(folder, "plusszo.exe")
    with open(path, "rb") as file:
        data = file.read()
    old, new = "1.1.0".encode("utf-16-le"), version.encode("utf-16-le")
    assert len(old) == len(new) and old in data
    with open(path, "wb") as file:
        file.write(data.replace(old, new))


class AboutWindow(unittest.TestCase):
    def open_about(self, game):
        # The menu bar is read once it is drawn whole (after another window closed, say).
        items = wait_until(lambda: (lambda i: i if len(i) > ABOUT_MENU_ITEM else None)(game.menu_items()),
                           what="the menu bar")
        game.x.click(*items[ABOUT_MENU_ITEM])
        window = wait_until(lambda: game.x.windows(ABOUT), what=ABOUT)[0]
        left, top, width, height = game.x.geometry(window)
        self.assertEqual((width, height), (294, 358))
        return window, left, top

    def about_pixels(self, version):
        game = WineGame(folder=temporary_folder())
        self.addCleanup(game.stop)
        shutil.copytree(portable_folder(), game.folder, dirs_exist_ok=True)
        if version:
            patched_version(game.folder, version)
        game.start()
        window, left, top = self.open_about(game)
        image = self.settled_about(game, left, top)
        # Its title bar has no close box: the window closes by its button.
        game.x.click(left + OK_POINT[0], top + OK_POINT[1])
        wait_until(lambda: window not in game.x.windows(ABOUT), what="the About window closed")
        self.assertEqual(game.close(), 0)
        return image

    def settled_about(self, game, left, top):
        """The About window once it is drawn and stays as it is: three grabs in
        a row agree above its button. On a busy machine Wine may show the window
        before all of it is painted, and one grab could catch it half drawn."""
        seen = []

        def settled():
            image = game.x.grab(left, top, 294, 358)
            if image.pixel(left + 20, top + 200) == (0, 0, 0):
                seen.clear()
                return None
            seen.append([image.row(y, left, left + 294) for y in range(top, top + OK_POINT[1] - 20)])
            del seen[:-3]
            return image if len(seen) == 3 and seen[0] == seen[1] == seen[2] else None

        return wait_until(settled, interval=0.1, what="the About window drawn and settled")

    def test_version_comes_from_the_executables_version_resource(self):
        shipped = self.about_pixels(None)
        other = self.about_pixels("7.2.9")
        # Above the button, which the style may draw in another phase of its glow.
        differing = {y - shipped.top for y in range(shipped.top, shipped.top + OK_POINT[1] - 20)
                     if shipped.row(y, shipped.left, shipped.left + 294) != other.row(y, other.left, other.left + 294)}
        self.assertTrue(differing, "the About window does not show the version resource")
        self.assertLessEqual(differing, set(VERSION_ROWS))

    def test_address_click_runs_the_registered_web_page_program_with_the_address(self):
        game = WineGame()
        self.addCleanup(game.stop)
        game.start()
        recorder = os.path.join(game.folder, "recorder.exe")
        shutil.copy(os.environ["PLUSSZO_ARGUMENT_RECORDER"], recorder)
        wine("reg", "add", WEB_PAGE_COMMAND_KEY, "/ve", "/d", '"%s" "%%1"' % windows_path(recorder), "/f")
        self.addCleanup(wine, "reg", "delete", WEB_PAGE_COMMAND_KEY, "/f", check=False)
        window, left, top = self.open_about(game)
        game.x.click(left + ADDRESS_POINT[0], top + ADDRESS_POINT[1])
        log = recorder + ".log"
        wait_until(lambda: os.path.exists(log), timeout=WINE_TIMEOUT, what="the web-page program")
        with open(log, encoding="utf-8") as file:
            self.assertEqual(file.read(), "1|%s|" % HOME_PAGE)


    def registry_changed_for_the_test(self, key):
        """Keeps key as it is now, to be put back when the test ends."""
        folder = temporary_folder()
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        saved = os.path.join(folder, "key.reg")
        existed = subprocess.run(["wine", "reg", "export", key, saved, "/y"], env=wine_env(os.environ),
                                 capture_output=True, timeout=WINE_TIMEOUT).returncode == 0
        # Cleanups run last first: the key goes, then comes back as it was.
        if existed:
            self.addCleanup(wine, "reg", "import", saved)
        self.addCleanup(wine, "reg", "delete", key, "/f", check=False)

    def test_address_opens_through_the_web_protocols_open_command_as_one_argument(self):
        """Without the web-page program's key, or with one that names a program
        no longer there, the address opens as Windows opens it for the user:
        through the open command of its protocol (https here)."""
        game = WineGame()
        self.addCleanup(game.stop)
        game.start()
        recorder = os.path.join(game.folder, "recorder.exe")
        shutil.copy(os.environ["PLUSSZO_ARGUMENT_RECORDER"], recorder)
        for key in [WEB_PAGE_COMMAND_KEY] + OPEN_COMMAND_KEYS:
            self.registry_changed_for_the_test(key)
        for key in OPEN_COMMAND_KEYS:
            wine("reg", "add", key, "/ve", "/d", '"%s" "%%1"' % windows_path(recorder), "/f")
        log = recorder + ".log"
        for opennew in (None, r'"C:\Program Files\Gone\browser.exe" -nohome'):
            with self.subTest(opennew=opennew):
                if opennew:
                    wine("reg", "add", WEB_PAGE_COMMAND_KEY, "/ve", "/d", opennew, "/f")
                else:
                    wine("reg", "delete", WEB_PAGE_COMMAND_KEY, "/f", check=False)
                window, left, top = self.open_about(game)
                game.x.click(left + ADDRESS_POINT[0], top + ADDRESS_POINT[1])
                wait_until(lambda: os.path.exists(log), timeout=WINE_TIMEOUT, what="the web browser")
                with open(log, encoding="utf-8") as file:
                    self.assertEqual(file.read(), "1|%s|" % HOME_PAGE)
                os.remove(log)
                game.x.click(left + OK_POINT[0], top + OK_POINT[1])
                wait_until(lambda: window not in game.x.windows(ABOUT), what="the About window closed")


class Settings(unittest.TestCase):
    def test_placement_and_limit_survive_a_restart(self):
        """The Linux test, with the window's outer bounds in the file: on
        Windows they include the frame that the window manager draws."""
        game = WineGame()
        self.addCleanup(game.stop)
        game.start()
        game.x.click(*game.limit_field())
        game.x.key("Down", "Down", "Down")  # "100-ig"
        game.limit = 100
        game.type_answer("50")
        wait_until(lambda: game.island_numbers()[1] == 50, what="the island at 50 of 100")
        game.x.xdotool("windowmove", game.window, 150, 120)
        wait_until(lambda: game.x.geometry(game.window)[:2] == (150, 120), what="the window moved")
        placed = game.x.geometry(game.window)
        self.assertEqual(game.close(), 0)

        ini = test_windows.read_ini(game.ini)
        self.assertEqual(ini["Beall"]["Hatar"], "3")
        stored = {key: int(value) for key, value in ini["frmPlusszo"].items()}
        self.assertEqual(stored["Maximal"], 0)
        frame_left, frame_top = 150 - stored["Bal"], 120 - stored["Teto"]
        self.assertTrue(0 <= frame_left <= 10 and 10 <= frame_top <= 40, stored)
        self.assertEqual((stored["Szel"] - 705, stored["Mag"] - placed[3]), (2 * frame_left, frame_top + frame_left))

        again = WineGame(session=game.x, folder=game.folder)
        again.start()
        self.assertEqual(again.x.geometry(again.window), placed)
        again.limit = 100
        again.type_answer("50")
        wait_until(lambda: again.island_numbers()[1] == 50, what="the island at 50 of 100 after the restart")
        self.assertEqual(again.close(), 0)

    def test_maximised_during_the_session_it_comes_back_to_its_normal_bounds_exactly(self):
        """Closed maximised, the file keeps the bounds a normal close writes; the
        next start shows it maximised and a restore brings those bounds back."""
        game = WineGame()
        self.addCleanup(game.stop)
        game.start()
        placed = game.x.geometry(game.window)
        self.assertEqual(game.close(), 0)
        normal = dict(test_windows.read_ini(game.ini)["frmPlusszo"])

        maximising = WineGame(session=game.x, folder=game.folder)
        maximising.start()
        maximising.x.set_maximised(maximising.window, True)
        wait_until(lambda: maximising.x.geometry(maximising.window)[2] > 900, what="the maximised size")
        self.assertEqual(maximising.close(), 0)
        self.assertEqual(dict(test_windows.read_ini(game.ini)["frmPlusszo"]), dict(normal, Maximal="1"))

        again = WineGame(session=game.x, folder=game.folder)
        again.start()
        wait_until(lambda: again.x.maximised(again.window), what="maximised at the start")
        again.x.set_maximised(again.window, False)
        wait_until(lambda: again.x.geometry(again.window) == placed, what="the normal bounds %s" % (placed,))
        self.assertEqual(again.close(), 0)


# A font configuration with no folders: Wine sees none of the host's faces,
# only its own, as on a Windows that has no Liberation Sans.
NO_HOST_FONTS = '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig></fontconfig>\n'


def verdict_rows(game, image):
    """The screen rows that the red verdict's text covers at least half."""
    top = game.island_top - game_module.VERDICT_ABOVE
    return [y for y in range(top - 10, top + 60)
            if any(r > b + 20 and r > g + 60 for r, g, b in (image.pixel(x, y) for x in range(game.left, game.left + game.width)))]


class Fonts(unittest.TestCase):
    def test_exercise_answer_and_verdict_are_drawn_at_their_design_sizes_with_windows_own_faces(self):
        """In a prefix made without the host's faces, as a Windows without
        Liberation Sans: the program brings its own."""
        folder = temporary_folder()
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        config = os.path.join(folder, "fonts.conf")
        with open(config, "w") as file:
            file.write(NO_HOST_FONTS)
        # Wine notes each face it once found in the prefix's registry and loads it from there ever after.
        env = {"FONTCONFIG_FILE": config, "WINEPREFIX": os.path.join(folder, "prefix")}
        subprocess.run([os.path.join(game_module.SOURCE_ROOT, "scripts", "wine-run.sh"), env["WINEPREFIX"], "cmd", "/c",
                        "exit"], env=dict(os.environ, **env), check=True, timeout=2 * WINE_TIMEOUT)
        # The Wine server that made the prefix stays a while, with its services
        # on no display or another one: the game must start Wine afresh on
        # this test's display, as every other test does.
        prefix_env = dict(wine_env(os.environ), **env)
        for argument in ("-k", "-w"):
            subprocess.run(["wineserver", argument], env=prefix_env, timeout=WINE_TIMEOUT)
        self.addCleanup(subprocess.run, ["wineserver", "-k"], env=prefix_env, timeout=WINE_TIMEOUT)
        game = WineGame(env=env)
        self.addCleanup(game.stop)
        game.start()

        game.x.key("Tab")  # the answer box's 0, no longer selected, in red
        exercise, box = wait_until(lambda: (lambda p: p if p[1] else None)(game.strip_pictures()), what="the strip")
        # 19 px bold: digits 0.69 of it high (13 rows, 14 with a round digit's
        # overshoot); Wine's own faces give 9.
        self.assertIn(len(exercise.rows), (13, 14))
        self.assertIn(len(box.rows), (13, 14))
        game.press_jump()  # 0 is never the sum
        image = wait_until(lambda: (lambda i: i if game.verdict(i) == "wrong" else None)(game.grab_scene()),
                           timeout=WINE_TIMEOUT, what="the verdict")
        # 35 px bold, "A helyes válasz: N" from the accent to the descender:
        # 32 rows (Wine's own faces give 11).
        rows = verdict_rows(game, image)
        self.assertIn(rows[-1] - rows[0] + 1, (31, 32, 33))


class Installer(unittest.TestCase):
    def test_silent_install_runs_from_program_files_with_settings_in_appdata_and_uninstalls(self):
        installer = os.environ["PLUSSZO_INSTALLER"]
        wine(installer, "/S")
        folder = unix_path(r"C:\Program Files\Plusszo")
        program = os.path.join(folder, "plusszo.exe")
        self.assertTrue(os.path.exists(program))
        self.assertTrue(os.path.exists(os.path.join(folder, "platforms", "qwindows.dll")))
        start_menu = unix_path(r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Plusszo")
        with open(os.path.join(start_menu, "Plusszo.lnk"), "rb") as link:
            self.assertIn(b"plusszo.exe", link.read())  # whose icon the shortcut shows

        appdata = unix_path(wine("cmd", "/c", "echo", "%APPDATA%").strip())
        settings = os.path.join(appdata, "plusszo", "plusszo.ini")
        if os.path.exists(settings):
            os.remove(settings)
        game = WineGame(folder=temporary_folder(), program=program)
        self.addCleanup(game.stop)
        game.start()
        self.assertEqual(game.close(), 0)
        self.assertTrue(os.path.exists(settings))
        self.assertFalse(os.path.exists(os.path.join(folder, "plusszo.ini")))

        wine(os.path.join(folder, "Uninstall.exe"), "/S")
        # The uninstaller runs on from a copy of itself and removes the folder a moment later.
        wait_until(lambda: not os.path.exists(folder), timeout=WINE_TIMEOUT, what="the uninstall")
        self.assertFalse(os.path.exists(start_menu))
        self.assertTrue(os.path.exists(settings))
        # No empty key of the publisher is left behind in the registry either.
        self.assertNotEqual(subprocess.run(["wine", "reg", "query", r"HKLM\Software\Kavrin"], env=wine_env(os.environ),
                                           capture_output=True, timeout=WINE_TIMEOUT).returncode, 0)


if __name__ == "__main__":
    unittest.main()
