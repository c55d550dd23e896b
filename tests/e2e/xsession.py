"""A virtual X display for one test: Xvfb, real input through xdotool, and
screen pixels and window messages through Xlib (ctypes, standard library)."""

import ctypes
import ctypes.util
import os
import re
import signal
import subprocess
import time

DEFAULT_TIMEOUT = 20.0  # s, for every wait; a sanitizer build starts slowly


class TimeoutExpired(AssertionError):
    pass


def wait_until(condition, timeout=DEFAULT_TIMEOUT, interval=0.05, what="condition"):
    """Polls condition() until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutExpired("timed out waiting for " + what)
        time.sleep(interval)


class _XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, as laid out on every Unix ABI.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


class Image:
    """Pixels of a screen rectangle; pixel(x, y) in screen coordinates gives (r, g, b)."""

    def __init__(self, left, top, width, height, rows):
        self.left, self.top, self.width, self.height = left, top, width, height
        self._rows = rows  # bytes per row, 4 bytes per pixel: blue, green, red, unused

    def pixel(self, x, y):
        row = self._rows[y - self.top]
        i = 4 * (x - self.left)
        return row[i + 2], row[i + 1], row[i]

    def row(self, y, x0, x1):
        """The pixels of screen row y from x0 up to x1 (exclusive)."""
        row = self._rows[y - self.top]
        return [(row[4 * (x - self.left) + 2], row[4 * (x - self.left) + 1], row[4 * (x - self.left)])
                for x in range(x0, x1)]

    def find(self, colour, x0, y0, x1, y1):
        """Screen points of the given colour in the rectangle [x0, x1) x [y0, y1)."""
        pattern = re.compile(b"(?=" + re.escape(bytes((colour[2], colour[1], colour[0]))) + b")")
        x0, x1 = max(x0, self.left), min(x1, self.left + self.width)
        points = []
        for y in range(max(y0, self.top), min(y1, self.top + self.height)):
            row = self._rows[y - self.top]
            begin, end = 4 * (x0 - self.left), 4 * (x1 - self.left)
            points.extend((self.left + i // 4, y) for i in (m.start() for m in pattern.finditer(row, begin, end))
                          if i % 4 == 0)
        return points


class XSession:
    """Xvfb on a free display, closed with everything started on it."""

    def __init__(self, width=1024, height=768):
        read_end, write_end = os.pipe()
        # -noreset: the server does not reset when its last client goes, which
        # would refuse a client connecting in that moment.
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp",
             "-noreset", "-ac"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()  # written once the server accepts clients
        if not number:
            self._xvfb.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display)
        self._processes = []
        xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XGetImage.restype = ctypes.POINTER(_XImage)
        xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                   ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                    ctypes.POINTER(_XEvent)]
        xlib.XFlush.argtypes = [ctypes.c_void_p]
        xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xlib.XFree.argtypes = [ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._xlib = xlib
        self._dpy = xlib.XOpenDisplay(self.display.encode())
        if not self._dpy:
            self.close()
            raise RuntimeError("cannot open display " + self.display)
        self._root = xlib.XDefaultRootWindow(self._dpy)
        self.screen_size = (width, height)

    def start(self, argv, **kwargs):
        """Starts a program on the display; it is ended with the session."""
        kwargs.setdefault("env", self.env)
        process = subprocess.Popen(argv, start_new_session=True, **kwargs)
        self._processes.append(process)
        return process

    def close(self):
        for process in self._processes:
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
        if getattr(self, "_dpy", None):
            self._xlib.XCloseDisplay(self._dpy)
            self._dpy = None
        if self._xvfb.poll() is None:
            self._xvfb.terminate()
            try:
                self._xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self._xvfb.kill()
                self._xvfb.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # -- reading the screen -------------------------------------------------
    def grab(self, left=0, top=0, width=None, height=None):
        """The screen's pixels in a rectangle (the whole screen by default)."""
        width = self.screen_size[0] - left if width is None else width
        height = self.screen_size[1] - top if height is None else height
        image = self._xlib.XGetImage(self._dpy, self._root, left, top, width, height, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            info = image.contents
            if info.bits_per_pixel != 32 or info.byte_order != 0:
                raise RuntimeError("unexpected screen format")
            raw = ctypes.string_at(info.data, info.bytes_per_line * info.height)
            rows = [raw[y * info.bytes_per_line:y * info.bytes_per_line + 4 * width] for y in range(height)]
        finally:
            self._xlib.XFree(image.contents.data)
            self._xlib.XFree(image)
        return Image(left, top, width, height, rows)

    # -- windows ---------------------------------------------------------------
    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise RuntimeError("xdotool %s failed: %s" % (" ".join(map(str, args)), result.stderr.strip()))
        return result.stdout

    def windows(self, name):
        """Ids of the visible windows whose title is name."""
        return [int(w) for w in self.xdotool("search", "--onlyvisible", "--name", "^%s$" % name, check=False).split()]

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value) if value.lstrip("-").isdigit() else value
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def close_window(self, window):
        """Asks a window to close the way a window manager does (WM_DELETE_WINDOW)."""
        protocols = self._xlib.XInternAtom(self._dpy, b"WM_PROTOCOLS", 0)
        delete = self._xlib.XInternAtom(self._dpy, b"WM_DELETE_WINDOW", 0)
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = protocols
        event.xclient.format = 32
        event.xclient.data[0] = delete
        event.xclient.data[1] = 0  # CurrentTime
        self._xlib.XSendEvent(self._dpy, window, 0, 0, ctypes.byref(event))
        self._xlib.XSync(self._dpy, 0)

    # -- input -------------------------------------------------------------------
    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y, "click", button)

    def key(self, *keys):
        self.xdotool("key", "--delay", 30, *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 40, text)
