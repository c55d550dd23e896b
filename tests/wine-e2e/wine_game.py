"""The Windows program under Wine on a virtual X display with a window manager:
the same game and checks as the Linux end-to-end tests, with the portable
folder copied into a folder of each test's own and started by Wine."""

import ctypes
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import game  # noqa: E402
from desktop import Desktop  # noqa: E402
from xsession import TimeoutExpired, wait_until  # noqa: E402

WINE_TIMEOUT = 120.0  # s; a first start in a fresh prefix is slow, more so on a busy machine


def portable_folder():
    path = os.environ.get("PLUSSZO_WINDOWS_FOLDER")
    if not path:
        raise RuntimeError("PLUSSZO_WINDOWS_FOLDER names the portable folder to test")
    return path


def wine_env(base):
    env = dict(base)
    env.update(WINEPREFIX=os.environ["WINEPREFIX"], WINEARCH="win64", WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    return env


def wine(*args, env=None, check=True):
    """Runs a Wine command (reg, winepath) to its end; its output."""
    result = subprocess.run(["wine"] + list(args), env=wine_env(env or os.environ), capture_output=True,
                            timeout=WINE_TIMEOUT)
    if check and result.returncode != 0:
        raise RuntimeError("wine %s failed: %s" % (" ".join(args), result.stderr.decode(errors="replace")))
    return result.stdout.decode("utf-8", errors="replace").replace("\r", "")


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def unix_path(path):
    """The Unix path of a Windows path inside the Wine prefix."""
    return wine("winepath", "-u", path).strip()


class WineSession(Desktop):
    """Xvfb with openbox: Wine's windows are decorated, placed and maximised as
    a desktop does."""

    def geometry(self, window):
        """(x, y, width, height) of a window's own area on the screen. Under a
        window manager that puts it into a frame, xdotool's position is off by
        the frame's, so the window's origin is translated to the root's here."""
        _, _, width, height = super().geometry(window)
        xlib = self._xlib
        xlib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                               ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                               ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        if not xlib.XTranslateCoordinates(self._dpy, window, self._root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                          ctypes.byref(child)):
            raise RuntimeError("cannot place window %d" % window)
        return x.value, y.value, width, height


class WineGame(game.Game):
    """One copy of the Windows program, in a folder of its own, run by Wine."""

    def __init__(self, session=None, folder=None, program=None, **kwargs):
        super().__init__(session=session or WineSession(), folder=folder, **kwargs)
        self.own_session = session is None
        self.installed_program = program

    @property
    def program(self):
        return self.installed_program or os.path.join(self.folder, "plusszo.exe")

    def start(self):
        if not os.path.exists(self.program):
            shutil.copytree(portable_folder(), self.folder, dirs_exist_ok=True)
        others = set(self.x.windows(game.TITLE))
        # Wine's errors (a DLL that does not load, a fault) are kept beside the
        # test's folder, and told when the window does not come.
        log_path = self.log_path = self.folder.rstrip(os.sep) + ".wine.log"
        env = wine_env(self.x.env)
        env["WINEDEBUG"] = "-all,err+module,err+seh"
        env.update(self.extra_env)
        with open(log_path, "wb") as log:
            self.process = self.x.start(["wine", self.program], env=env, cwd=self.folder,
                                        stdout=log, stderr=subprocess.STDOUT)
        try:
            self.window = wait_until(lambda: next((w for w in self.x.windows(game.TITLE) if w not in others), None)
                                     or self.process.poll() is not None, timeout=WINE_TIMEOUT, what="the main window")
        except TimeoutExpired:
            raise AssertionError("no main window within %d s; Wine said:\n%s" % (WINE_TIMEOUT, tail(log_path)))
        if self.window is True:
            raise AssertionError("the program ended with %d before its window showed; Wine said:\n%s"
                                 % (self.process.returncode, tail(log_path)))
        self.measure()
        wait_until(lambda: self.islands()[0] is not None, what="the scene")
        return self

    def stop(self):
        super().stop()
        # Wine's own processes (its desktop among them) outlive the program
        # and hold on to the display they started on: each test starts Wine
        # afresh on its own display.
        for argument in ("-k", "-w"):
            subprocess.run(["wineserver", argument], env=wine_env(os.environ), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=WINE_TIMEOUT)
        if getattr(self, "log_path", None) and os.path.exists(self.log_path):
            os.remove(self.log_path)

    def measure(self):
        # The window manager frames and places the window a moment after it
        # shows: it is measured once it stays where it is.
        previous = []

        def settled():
            now = self.x.geometry(self.window)
            same = previous and previous[-1] == now
            previous.append(now)
            return same

        wait_until(settled, interval=0.25, what="the window in place")
        self.left, self.top, self.width, self.height = self.x.geometry(self.window)

        # The Windows menu bar is white, which the Linux tests' test for the
        # sky's colours takes for a cloud: the scene starts at the first row
        # with bare sky in it.
        def first_sky_row():
            image = self.x.grab(self.left, self.top, self.width, self.height)
            return next((y for y in range(self.top, self.top + self.height)
                         if image.find(game.SKY, self.left, y, self.left + self.width, y + 1)), None)

        self.scene_top = wait_until(first_sky_row, what="the scene's top")
        self.scene_bottom = self.top + self.height - 2 * game.STRIP_HEIGHT
        self.scene_height = self.scene_bottom - self.scene_top
        self.island_top = self.scene_top + self.scene_height - game.SHORE_HEIGHT


def tail(path, lines=40):
    with open(path, "rb") as file:
        return b"\n".join(file.read().splitlines()[-lines:]).decode("utf-8", errors="replace")


def use_wine_game(*modules):
    """Makes the Linux end-to-end tests of the given modules start the Windows program."""
    for module in modules:
        module.Game = WineGame


def temporary_folder():
    return tempfile.mkdtemp(prefix="plusszo-wine-")
