#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine:
#   scripts/wine-run.sh <wine prefix> <program.exe> [arguments...]
# The prefix is created on first use. Wine's messages are silenced, and its
# Windows line ends are turned into Unix ones so that CTest and GoogleTest's
# test discovery can read the output. The program's exit code is passed on.
set -euo pipefail

prefix="$1"
shift
export WINEPREFIX="$prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No browser engine or .NET runtime: the tests need neither, and Wine would
# otherwise offer to download them while it creates the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="

mkdir -p "$(dirname "$prefix")"
(
  # One caller at a time prepares Wine; the others wait here for it.
  flock 9
  if [ ! -e "$prefix/.plusszo-ready" ]; then
    wineboot -i </dev/null >/dev/null 2>&1 9>&-
    wineserver -w 9>&-
    # Wine's own faces ("MS Sans Serif", Tahoma) go where Windows keeps its
    # fonts: the registry names them there, but a prefix made by Debian's
    # 64-bit Wine leaves that folder empty, and then the game would never find
    # the face it is designed for.
    cp -n /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
    touch "$prefix/.plusszo-ready"
  fi
  # One Wine server serves a whole test run: it stays 30 seconds after the
  # last program ends (asking for it while it runs does nothing). A new one
  # starts Wine's background services here, with no output of ours to hold
  # open: they would keep the caller waiting for its end of output until
  # they stop. Nothing that outlives this step may keep the lock (fd 9).
  if wineserver -p30 </dev/null >/dev/null 2>&1 9>&-; then
    wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
  fi
) 9>"$prefix.lock"

wine "$@" | tr -d '\r'
