#!/usr/bin/env bash
# What a huge settings file costs: the game started beside a plusszo.ini of
# filler with its own keys at the end, timed from its start to its first frame,
# then closed the way a window manager's close button closes it, timed until
# the process has ended (the save on close included), with the most memory it
# held. Two files: 100 MB of short sections and keys, and a 1 GiB sparse file
# (the game's keys, then zero bytes).
#
#   bench/huge_settings.sh [PROGRAM [XPROBE]]
# Release build of plusszo and plusszo_xprobe, by default from build-bench
# (cmake -DPLUSSZO_BENCH=ON). Needs Xvfb, xdotool and GNU time.
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build-bench/app/plusszo}")
xprobe=$(realpath "${2:-build-bench/bench/plusszo_xprobe}")

# shellcheck source=bench/display.sh
source "$(dirname "$(realpath "$0")")/display.sh"

# The game's own keys, which must come through a start and a close unchanged.
own_keys=$'[Beall]\r\nHatar=3\r\n'

filler_100mb() {
  awk 'BEGIN { ORS = "\r\n"; for (s = 0; s < 255000; s++) {
         print "[Tarolo" s "]"; for (k = 0; k < 10; k++) print "Kulcs" k "=" sprintf("%030d", s * 10 + k) } }'
}

# measure NAME: starts the game beside $work/NAME/plusszo.ini, prints the figures.
measure() {
  local name=$1 folder=$work/$1
  local bytes first window closed ended peak after
  bytes=$(stat -c %s "$folder/plusszo.ini")
  cp "$program" "$folder/plusszo"
  # Window at (100, 100); rows 350..385 over x 400..699 are sky (see run.sh).
  read -r _ first < <("$xprobe" first-frame 400 350 300 36 7d7dff -- \
    /usr/bin/time -o "$folder/time" -f %M "$folder/plusszo")
  [ "$first" != -1 ] || { echo "$name: no first frame" >&2; return 1; }
  window=$(xdotool search --sync --onlyvisible --class plusszo | head -n 1)
  closed=$(date +%s%N)
  "$xprobe" close "$window"
  until [ -s "$folder/time" ]; do sleep 0.02; done
  ended=$(date +%s%N)
  peak=$(tail -n 1 "$folder/time")
  grep -aq $'^Hatar=3\r$' "$folder/plusszo.ini" || { echo "$name: Hatar=3 lost" >&2; return 1; }
  after=$(stat -c %s "$folder/plusszo.ini")
  awk -v name="$name" -v bytes="$bytes" -v first="$first" -v close_ns=$((ended - closed)) \
      -v peak="$peak" -v after="$after" 'BEGIN {
    printf "%-14s %5.0f MB: first frame %6.2f s, close %6.2f s, peak memory %6.1f MB, file after %5.0f MB\n",
      name, bytes / 1048576, first / 1000, close_ns / 1e9, peak / 1024, after / 1048576 }'
  rm -rf "$folder"
}

mkdir "$work/filler-100MB"
{ filler_100mb; printf '%s' "$own_keys"; } >"$work/filler-100MB/plusszo.ini"
measure filler-100MB

mkdir "$work/sparse-1GiB"
printf '%s' "$own_keys" >"$work/sparse-1GiB/plusszo.ini"
truncate -s 1G "$work/sparse-1GiB/plusszo.ini"
measure sparse-1GiB
