"""The journal's file under kills: a program killed while it appends, on a
disk that stores each write in small pieces after a pause, loses at most the
line it was writing; every earlier line stays whole, and the next append ends
the cut line, so no two lines ever join."""

import os
import re
import random
import shutil
import signal
import subprocess
import tempfile
import unittest

START = "\ufeffIdőpont,Művelet,Első szám,Második szám,Határ,Válasz,Eredmény,Hogyan,Másodperc\n".encode()

WHOLE_LINE = re.compile(r"^2027-01-04T20:51:07,összeadás,7,3,10,(\d+),helyes,gépelés,(\d+)$".encode(), re.M)


def line(n, run):
    """The writer's line n of a run (see journal_writer.cpp), as the journal writes it."""
    return ("2027-01-04T20:51:07,összeadás,7,3,10,%d,helyes,gépelés,%d\n" % (n, run)).encode()


class KilledWhileAppending(unittest.TestCase):
    KILLS = 40

    def setUp(self):
        self.writer = os.environ["PLUSSZO_JOURNAL_WRITER"]
        folder = tempfile.mkdtemp(prefix="plusszo-journal-")
        self.addCleanup(shutil.rmtree, folder, True)
        self.path = os.path.join(folder, "Plusszo-naplo.csv")
        # Each write stores at most 8 bytes, after 25 ms: an append takes
        # about ten writes, and a kill falls inside one as often as between.
        self.env = dict(os.environ, LD_PRELOAD=os.environ["PLUSSZO_SLOW_WRITES"], PLUSSZO_WRITE_PIECE="8",
                        PLUSSZO_WRITE_PAUSE_MS="25")
        # The preloaded library comes before the sanitizers' own.
        self.env["ASAN_OPTIONS"] = self.env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"

    def journal(self):
        with open(self.path, "rb") as file:
            return file.read()

    def check_run(self, before, run, done):
        """What run added after before: its done reported lines whole, each
        after the last (the first after the end of a line a kill cut short),
        and then at most a beginning of its next line."""
        after = self.journal()
        self.assertTrue(after.startswith(before), "run %d changed what was written before it" % run)
        added = after[len(before):]
        ended = b"" if before.endswith(b"\n") else b"\n"
        whole = [line(n, run) for n in range(1, done + 1)]
        if whole:
            whole[0] = ended + whole[0]
        expected = b"".join(whole)
        self.assertEqual(added[:len(expected)], expected, "run %d: a reported line is not whole" % run)
        rest = added[len(expected):]
        following = (ended if done == 0 else b"") + line(done + 1, run)
        self.assertTrue(following.startswith(rest), "run %d left more than the start of one line: %r" % (run, rest))
        return after, 0 < len(rest) < len(following)

    def test_kill_loses_at_most_the_line_being_written(self):
        # A journal with its start and two lines, then runs killed at any moment.
        subprocess.run([self.writer, self.path, "0", "2"], check=True, stdout=subprocess.DEVNULL, env=self.env)
        text = self.journal()
        self.assertEqual(text, START + line(1, 0) + line(2, 0))
        rng = random.Random(42)
        cut = 0
        for run in range(1, self.KILLS + 1):
            with subprocess.Popen([self.writer, self.path, str(run)], stdout=subprocess.PIPE, text=True,
                                  env=self.env) as process:
                self.assertEqual(process.stdout.readline(), "ready\n")
                # Every other run only after a line was stored, so that kills
                # also fall into later appends however slow the machine.
                reported = [int(process.stdout.readline())] if run % 2 else []
                signal_at = rng.uniform(0, 0.6)
                try:
                    process.wait(timeout=signal_at)
                except subprocess.TimeoutExpired:
                    process.send_signal(signal.SIGKILL)
                reported += [int(n) for n in process.stdout.read().split()]
            text, was_cut = self.check_run(text, run, reported[-1] if reported else 0)
            cut += was_cut
        # One more run, not killed: its lines follow whole.
        run = self.KILLS + 1
        subprocess.run([self.writer, self.path, str(run), "3"], check=True, stdout=subprocess.DEVNULL, env=self.env)
        text, _ = self.check_run(text, run, 3)
        # The journal's reader takes every whole line, in order, and skips the cut ones.
        whole = [tuple(int(n) for n in found) for found in WHOLE_LINE.findall(text)]
        reader = subprocess.run([self.writer, "--read", self.path], check=True, stdout=subprocess.PIPE, text=True)
        read = [tuple(int(n) for n in entry.split()) for entry in reader.stdout.splitlines()]
        print("%d kills, %d in the middle of a line, %d whole lines" % (self.KILLS, cut, len(whole)))
        self.assertEqual(read, whole)
        self.assertTrue(text.startswith(START) and text.endswith(b"\n"))
        self.assertGreater(cut, self.KILLS // 5)


if __name__ == "__main__":
    unittest.main()
