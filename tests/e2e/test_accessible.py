"""The game as a screen reader meets it: the objects on the accessibility bus
(AT-SPI, read with python3-pyatspi on a session bus of the test's own)."""

import json
import os
import queue
import subprocess
import threading
import unittest

from desktop import Desktop
from game import Game
from xsession import wait_until

PROBE = [os.environ.get("PLUSSZO_PYATSPI_PYTHON", "/usr/bin/python3"), os.path.join(os.path.dirname(__file__), "atspi_probe.py")]
CONTROLS = {"push button", "radio button", "check box", "text", "combo box", "menu item", "spin button"}


class ScreenReader(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop(bus=True)
        self.addCleanup(self.desktop.close)
        # Qt speaks to the accessibility bus when a screen reader is running;
        # here the test is the screen reader.
        self.game = Game(session=self.desktop, env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.addCleanup(self.game.stop)

    def objects(self):
        """The program's objects, once it has joined the accessibility bus."""
        def probe():
            result = subprocess.run(PROBE + ["tree", "plusszo"], env=self.desktop.env, capture_output=True,
                                    text=True, timeout=60)
            lines = [json.loads(line) for line in result.stdout.splitlines()]
            return lines if lines and "error" not in lines[0] else None

        return wait_until(probe, timeout=90, interval=0.5, what="the program on the accessibility bus")

    def test_window_and_every_control_have_hungarian_names(self):
        self.game.start()
        objects = self.objects()
        window = next(o for o in objects if o["depth"] == 1)
        self.assertEqual((window["role"], window["name"]), ("frame", "Kavrin Plusszo"))
        unnamed = [o for o in objects if o["role"] in CONTROLS and o["showing"] and not o["name"]]
        self.assertFalse(unnamed)
        names = {o["name"] for o in objects if o["role"] in CONTROLS | {"filler"}}
        for name in ("Ugorj!", "Összeadás", "Kivonás", "Nullázás", "Eggyel több", "Eggyel kevesebb", "Súgó",
                     "Vásárlás", "Névjegy", "Számolás határa", "Válasz léptetése"):
            self.assertIn(name, names)
        answer = [o["name"] for o in objects if o["role"] == "text" and o["name"].endswith(" válasz")]
        self.assertEqual(len(answer), 1)
        self.assertRegex(answer[0], r"^\d+\+\d+= válasz$")
        limit = next(o for o in objects if o["role"] == "combo box")
        self.assertEqual(limit["relations"].get("labelled by"), ["Számolás"])

    def test_the_verdict_is_announced_when_it_appears(self):
        game = self.game
        listener = subprocess.Popen(PROBE + ["listen", "60"], env=self.desktop.env, stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(listener.wait)
        self.addCleanup(listener.kill)
        while listener.stdout.readline().strip() != "ready":
            pass
        # Started after the listener: Qt 6.4 takes the listeners it finds at its
        # start and may miss one that comes while it joins the bus.
        game.start()
        events = queue.Queue()
        threading.Thread(target=lambda: [events.put(json.loads(line)) for line in listener.stdout], daemon=True).start()

        # The program tells the listener once it knows of it: the typing's
        # text events show it (the bus's own events come sooner).
        def heard():
            game.type_answer("1")
            game.type_answer("0")
            while True:
                try:
                    if events.get(timeout=1)["event"].startswith("object:text-"):
                        return True
                except queue.Empty:
                    return False

        # A busy machine takes its time to start the accessibility bus's registry.
        wait_until(heard, timeout=90, what="the program's events on the accessibility bus")
        game.press_jump()  # the answer is 0: the verdict tells the right one
        wait_until(game.verdict, timeout=30, what="the verdict")

        shown = []
        kinds = {}

        def announced():
            while True:
                try:
                    seen = events.get(timeout=1)
                except queue.Empty:
                    return None
                kinds[seen["event"]] = kinds.get(seen["event"], 0) + 1
                if seen["event"] == "object:state-changed:showing" and seen["detail"]:
                    shown.append(seen)
                if seen.get("role") == "alert":
                    return seen["name"]

        try:
            verdict = wait_until(announced, timeout=40, what="the verdict announced")
        except AssertionError:
            self.fail("no alert among the objects shown: %s; events: %s" % (shown, kinds))
        self.assertRegex(verdict, r"^A helyes válasz: \d+$")


if __name__ == "__main__":
    unittest.main()
