"""The Windows program played under Wine on a virtual X display: real mouse and
keyboard input, judged by screen pixels, the files it writes and the programs
it starts."""

import os
import shutil
import unittest

# wine_game puts the Linux end-to-end tests' folder on the module path.
from wine_game import (WINE_TIMEOUT, WineGame, portable_folder, temporary_folder, unix_path, use_wine_game, wine,
                       windows_path)

import test_game  # noqa: E402
import test_windows  # noqa: E402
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
        game.x.click(*game.menu_items()[ABOUT_MENU_ITEM])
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
        image = wait_until(lambda: (lambda i: i if i.pixel(left + 20, top + 200) != (0, 0, 0) else None)(
            game.x.grab(left, top, 294, 358)), what="the About window drawn")
        # Its title bar has no close box: the window closes by its button.
        game.x.click(left + OK_POINT[0], top + OK_POINT[1])
        wait_until(lambda: window not in game.x.windows(ABOUT), what="the About window closed")
        self.assertEqual(game.close(), 0)
        return image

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


if __name__ == "__main__":
    unittest.main()
