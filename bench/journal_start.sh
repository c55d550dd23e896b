#!/usr/bin/env bash
# The game's start with its journal: the time from its start to its first
# frame, run from its own folder with no journal beside it, then with an
# empty one, then with one of 100 000 lines (plusszo_journal_cost --make),
# taken alternately, STARTS times each (5 by default). The start does not
# read the journal, so the three are the same but for noise. Prints
# min / median / max in milliseconds.
#
#   bench/journal_start.sh [PROGRAM [BENCH_DIR [STARTS]]]
# Release build of plusszo, and BENCH_DIR holding plusszo_xprobe and
# plusszo_journal_cost, by default from build-bench (cmake -DPLUSSZO_BENCH=ON).
# Needs Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build-bench/app/plusszo}")
bench=$(realpath "${2:-build-bench/bench}")
starts=${3:-5}

# shellcheck source=bench/display.sh
source "$(dirname "$(realpath "$0")")/display.sh"

"$bench/plusszo_journal_cost" --make "$work/journal-100000.csv" 100000

# first_frame KIND: one start beside the journal of that kind; prints its first frame (ms).
first_frame() {
  local folder=$work/$1 first window pid
  rm -rf "$folder"
  mkdir "$folder"
  cp "$program" "$folder/plusszo"
  case $1 in
    empty) : >"$folder/plusszo-naplo.csv" ;;
    100000) cp "$work/journal-100000.csv" "$folder/plusszo-naplo.csv" ;;
  esac
  # Window at (100, 100); rows 350..385 over x 400..699 are sky (see run.sh).
  read -r pid first < <("$bench/plusszo_xprobe" first-frame 400 350 300 36 7d7dff -- "$folder/plusszo")
  [ "$first" != -1 ] || { echo "$1: no first frame" >&2; return 1; }
  window=$(xdotool search --sync --onlyvisible --class plusszo | head -n 1)
  "$bench/plusszo_xprobe" close "$window"
  # Ended (or a zombie no one has reaped yet).
  while ps -o stat= -p "$pid" 2>/dev/null | grep -qv Z; do sleep 0.02; done
  echo "$first"
}

for kind in none empty 100000; do : >"$work/times-$kind"; done
for _ in $(seq "$starts"); do
  for kind in none empty 100000; do
    first_frame "$kind" >>"$work/times-$kind"
  done
done
for kind in none empty 100000; do
  sort -n "$work/times-$kind" | awk -v kind="$kind" '{ t[NR] = $1 } END {
    printf "first frame, journal %-7s %6.0f / %6.0f / %6.0f ms (%d starts)\n", kind, t[1], t[int((NR + 1) / 2)], t[NR], NR }'
done
