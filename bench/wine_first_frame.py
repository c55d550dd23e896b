#!/usr/bin/env python3
"""First frame and resident memory of the Windows programs under Wine: the
game (plusszo.exe) against the bare floor program (plusszo_floor.exe), both
built with the same Qt for Windows, started alternately on one Xvfb in one
warm Wine prefix.

    bench/wine_first_frame.py BUILD [STARTS] [cold]     (BUILD: the Windows build folder)

First frame: from the start of `wine program.exe` until the display shows the
scene's sky. Memory: the program's resident set two seconds later (Wine's own
process for it, which is the Windows program). One Wine server stays for the
whole series, as Wine's services do on a desktop that has run a Windows
program before (warm starts). With "cold", Wine is stopped before every start,
which then pays for Wine's server and services too, as the first Windows
program started on a desktop does."""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from xsession import XSession, wait_until  # noqa: E402

SKY = (125, 125, 255)


def resident_mb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def stop_wine(env):
    subprocess.run(["wineserver", "-k"], env=env)
    subprocess.run(["wineserver", "-w"], env=env)


def one_start(session, program, env, cold=False):
    if cold:
        stop_wine(env)
    begin = time.monotonic()
    process = subprocess.Popen(["wine", program], env=env, cwd=os.path.dirname(program),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_until(lambda: session.grab(0, 0, 1024, 768).find(SKY, 0, 0, 1024, 768)[:1], timeout=120, interval=0.005,
               what="the first frame of " + program)
    first_frame = (time.monotonic() - begin) * 1000
    time.sleep(2)
    memory = resident_mb(process.pid)
    process.kill()
    process.wait()
    wait_until(lambda: not session.grab(0, 0, 1024, 768).find(SKY, 0, 0, 1024, 768)[:1], what="the window gone")
    return first_frame, memory


def summary(values):
    return "%.1f / %.1f / %.1f" % (min(values), statistics.median(values), max(values))


def main():
    build = os.path.abspath(sys.argv[1])
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    cold = len(sys.argv) > 3 and sys.argv[3] == "cold"
    programs = {"floor": os.path.join(build, "bench", "plusszo_floor.exe"),
                "plusszo": os.path.join(build, "app", "plusszo.exe")}
    with XSession() as session:
        env = dict(session.env, WINEPREFIX=os.environ.get("WINEPREFIX", os.path.join(build, "wine-prefix")),
                   WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
        # One Wine server for the whole series, as on a desktop where Wine's
        # services already run: each start then costs the program's own.
        subprocess.run(["wineserver", "-p"], env=env)  # fails harmlessly when one already runs
        subprocess.run(["wine", "cmd", "/c", "exit"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        results = {name: [] for name in programs}
        for name, program in programs.items():  # one start each to warm the prefix and the file cache
            one_start(session, program, env)
        for _ in range(starts):
            for name, program in programs.items():
                results[name].append(one_start(session, program, env, cold))
        stop_wine(env)
        print("| figure | floor | plusszo | plusszo / floor |")
        print("|---|---|---|---|")
        for index, figure in ((0, "first frame, %d %s starts (ms)" % (starts, "cold" if cold else "warm")), (1, "resident memory (MB)")):
            floor = [r[index] for r in results["floor"]]
            game = [r[index] for r in results["plusszo"]]
            ratios = [g / f for g, f in zip(game, floor)]
            print("| %s | %s | %s | %s |" % (figure, summary(floor), summary(game),
                                             "%.2f / %.2f / %.2f" % (min(ratios), statistics.median(ratios),
                                                                     max(ratios))))


if __name__ == "__main__":
    main()
