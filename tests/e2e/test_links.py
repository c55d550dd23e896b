"""The About window's home page address, clicked on a desktop whose web browser
is a stand-in that records what it is given."""

import os
import shutil
import stat
import tempfile
import unittest

from game import TITLE, Game
from xsession import wait_until

# The address field of the About window, from its top left corner: the frame
# (6 pixels), the field's place on the panel (0, 241) and half its size.
ADDRESS_IN_ABOUT = (6 + 141, 6 + 241 + 8)
HOME_PAGE = "https://www.kavrin.example/"


class WebLinks(unittest.TestCase):
    def setUp(self):
        self.desktop = tempfile.mkdtemp(prefix="plusszo-desktop-")
        self.addCleanup(shutil.rmtree, self.desktop, True)
        self.bin = os.path.join(self.desktop, "bin")
        os.makedirs(self.bin)
        self.log = os.path.join(self.desktop, "browser.log")

    def environment(self, path):
        """A generic desktop (xdg-open reads the XDG files itself) in self.desktop."""
        folder = self.desktop
        return {"HOME": folder, "XDG_CONFIG_HOME": os.path.join(folder, "config"),
                "XDG_CONFIG_DIRS": os.path.join(folder, "etc-xdg"), "XDG_DATA_HOME": os.path.join(folder, "data"),
                "XDG_DATA_DIRS": os.path.join(folder, "share"), "XDG_CURRENT_DESKTOP": "X-Generic", "PATH": path}

    def register_browser(self):
        """A stand-in browser, the default for web links in mimeapps.list."""
        browser = os.path.join(self.bin, "browser")
        with open(browser, "w") as file:
            file.write("#!/bin/sh\nprintf '%%s|' \"$@\" > '%s.part'\n/bin/mv '%s.part' '%s'\n"
                       % (self.log, self.log, self.log))
        os.chmod(browser, stat.S_IRWXU)
        os.makedirs(os.path.join(self.desktop, "data", "applications"))
        with open(os.path.join(self.desktop, "data", "applications", "stand-in.desktop"), "w") as file:
            file.write("[Desktop Entry]\nType=Application\nName=Stand-in\nExec=%s --new-window %%u\n" % browser)
        os.makedirs(os.path.join(self.desktop, "config"))
        with open(os.path.join(self.desktop, "config", "mimeapps.list"), "w") as file:
            file.write("[Default Applications]\nx-scheme-handler/http=stand-in.desktop\n"
                       "x-scheme-handler/https=stand-in.desktop\n")

    def click_address(self, game):
        """Opens the About window and clicks the home page address; the About window."""
        game.x.click(*game.menu_items()[2])
        about = wait_until(lambda: next(iter(game.x.windows("Névjegy")), None), what="the About window")
        left, top = game.x.geometry(about)[:2]
        game.x.click(left + ADDRESS_IN_ABOUT[0], top + ADDRESS_IN_ABOUT[1])
        return about

    def test_address_opens_in_the_desktops_browser_through_xdg_open(self):
        self.register_browser()
        game = Game(env=self.environment(self.bin + ":/usr/bin:/bin"))
        self.addCleanup(game.stop)
        game.start()
        self.click_address(game)
        wait_until(lambda: os.path.exists(self.log), what="the stand-in browser")
        with open(self.log) as file:
            self.assertEqual(file.read(), "--new-window|%s|" % HOME_PAGE)

    def test_without_any_browser_the_user_is_told(self):
        game = Game(env=self.environment(self.bin))
        self.addCleanup(game.stop)
        game.start()
        about = self.click_address(game)
        # The error box carries the program's title, over the About window.
        box = wait_until(lambda: next((w for w in game.x.windows(TITLE) if w != game.window), None),
                         what="the message that nothing can open the address")
        game.x.key("Return")
        wait_until(lambda: box not in game.x.windows(TITLE), what="the message closed")
        self.assertIn(about, game.x.windows("Névjegy"))
        self.assertFalse(os.path.exists(self.log))


if __name__ == "__main__":
    unittest.main()
