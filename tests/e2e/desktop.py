"""A virtual display as a desktop has it: openbox around the windows (a real
frame, real maximising), X resources such as the screen's density, and a
session bus with the accessibility bus on it for a screen reader's view."""

import os
import re
import shutil
import subprocess
import tempfile

from xsession import XSession, wait_until


class Desktop(XSession):
    """Xvfb with openbox. Under a reparenting window manager xdotool reports a
    window's place with the frame's offset added once more, so places are read
    with xwininfo (the client area) and _NET_FRAME_EXTENTS (the frame)."""

    def __init__(self, width=1024, height=768, resources=None, bus=False):
        super().__init__(width, height)
        try:
            if resources:
                subprocess.run(["xrdb", "-merge"], input=resources, env=self.env, text=True, check=True)
            if bus:
                self._start_bus()
            self._config = tempfile.mkdtemp(prefix="plusszo-openbox-")
            self.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(self.env, XDG_CONFIG_HOME=self._config))
            wait_until(lambda: "window id" in self._xprop("-root", "_NET_SUPPORTING_WM_CHECK"),
                       what="the window manager")
        except BaseException:
            self.close()
            raise

    def _start_bus(self):
        """A session bus of its own; the accessibility bus is started on it on demand."""
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1", "--nopidfile"],
                         stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("no session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def close(self):
        super().close()
        if getattr(self, "_config", None):
            shutil.rmtree(self._config, ignore_errors=True)

    def _xprop(self, *args):
        return subprocess.run(["xprop"] + list(args), env=self.env, capture_output=True, text=True).stdout

    # -- where windows are ----------------------------------------------------------
    def geometry(self, window):
        """(x, y, width, height) of a window's client area on the screen."""
        info = subprocess.run(["xwininfo", "-id", str(window)], env=self.env, capture_output=True, text=True,
                              check=True).stdout
        value = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))  # noqa: E731
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"))

    def frame_extents(self, window):
        """(left, right, top, bottom) of the frame the window manager puts around a window."""
        match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", self._xprop("-id", str(window), "_NET_FRAME_EXTENTS"))
        return tuple(int(v) for v in match.groups()) if match else None

    def outer(self, window):
        """(x, y, width, height) of a window with its frame."""
        extents = wait_until(lambda: self.frame_extents(window), what="the frame")
        x, y, width, height = self.geometry(window)
        left, right, top, bottom = extents
        return x - left, y - top, width + left + right, height + top + bottom

    def maximised(self, window):
        return "_NET_WM_STATE_MAXIMIZED_VERT" in self._xprop("-id", str(window), "_NET_WM_STATE")

    def set_maximised(self, window, on):
        subprocess.run(["wmctrl", "-i", "-r", hex(window), "-b",
                        ("add" if on else "remove") + ",maximized_vert,maximized_horz"], env=self.env, check=True)
        wait_until(lambda: self.maximised(window) == on, what="maximised" if on else "restored")
