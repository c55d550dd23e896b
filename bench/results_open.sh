#!/usr/bin/env bash
# The results window opened with years of play: the time from the click on
# the menu's "Eredmények" until the window is on the screen with its chart
# painted, on the real program under Xvfb, with an empty journal beside it and
# with one of 100 000 lines (plusszo_journal_cost --make). The program is
# started STARTS times for each (5 by default, alternately); each time the
# window is opened once right after the first frame, then OPENINGS times more
# (4 by default), closed by Esc in between. Prints min / median / max in
# milliseconds of the first opening after a start and of the later ones.
#
# The click is xdotool's (mousemove and click on the menu entry), started by
# plusszo_xprobe shown-after, which polls the screen every 2 ms from the
# command's start: for the bars' yellow with 100 000 lines, for the window's
# navy with an empty journal (it has no bars), in a rectangle inside the
# chart. The figure includes xdotool's own start, a few milliseconds (the
# closing by Esc, which hardly does anything, shows how many).
#
#   bench/results_open.sh [PROGRAM [BENCH_DIR [STARTS [OPENINGS]]]]
# Release build of plusszo, and BENCH_DIR holding plusszo_xprobe and
# plusszo_journal_cost, by default from build-bench (cmake -DPLUSSZO_BENCH=ON).
# Needs Xvfb, xdotool and ImageMagick's import (to find the menu entry).
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build-bench/app/plusszo}")
bench=$(realpath "${2:-build-bench/bench}")
starts=${3:-5}
openings=${4:-4}
xprobe=$bench/plusszo_xprobe

# shellcheck source=bench/display.sh
source "$(dirname "$(realpath "$0")")/display.sh"

"$bench/plusszo_journal_cost" --make "$work/journal-100000.csv" 100000

# The main window stands at (100, 100) (no stored placement), the results
# window centred over it; this rectangle lies inside its chart, where the game
# shows only sky and clouds.
chart=(400 250 300 50)
yellow=ffff00  # the right answers' part of a bar
navy=000080    # the window's background

# The screen centre of the menu bar's fifth entry (Súgó, Vásárlás, Névjegy,
# Hang, Eredmények): runs of columns with dark text in the bar's rows, the
# words of one entry a few pixels apart.
results_entry() {
  import -window root -crop 700x16+100+102 -depth 8 txt:- |
    awk -F'[,:() ]+' 'NR > 1 && $3 + $4 + $5 < 300 { dark[$1] = 1 }
      END {
        n = 0; last = -100
        for (x = 0; x < 700; x++) if (x in dark) {
          if (x - last > 8) { n++; first[n] = x }
          end[n] = x; last = x
        }
        if (n < 5) exit 1
        printf "%d 109\n", 100 + (first[5] + end[5]) / 2
      }'
}

# run KIND: one start beside the journal of that kind; appends the first
# opening's time to times-KIND-first and the later ones' to times-KIND-later.
run() {
  local kind=$1 folder=$work/$1 first colour entry window
  rm -rf "$folder"
  mkdir "$folder"
  cp "$program" "$folder/plusszo"
  case $kind in
    empty) : >"$folder/plusszo-naplo.csv"; colour=$navy ;;
    100000) cp "$work/journal-100000.csv" "$folder/plusszo-naplo.csv"; colour=$yellow ;;
  esac
  # Window at (100, 100); rows 350..385 over x 400..699 are sky (see run.sh).
  read -r running first < <("$xprobe" first-frame 400 350 300 36 7d7dff -- "$folder/plusszo")
  [ "$first" != -1 ] || { echo "$kind: no first frame" >&2; return 1; }
  entry=$(results_entry) || { echo "$kind: no menu entry found" >&2; return 1; }
  for n in $(seq 0 "$openings"); do
    local opened
    # shellcheck disable=SC2086
    opened=$("$xprobe" shown-after "${chart[@]}" "$colour" -- xdotool mousemove $entry click 1)
    if [ "$n" = 0 ]; then echo "$opened" >>"$work/times-$kind-first"; else echo "$opened" >>"$work/times-$kind-later"; fi
    "$xprobe" gone-after "${chart[@]}" "$navy" -- xdotool key Escape >>"$work/times-close"
  done
  window=$(xdotool search --sync --onlyvisible --class plusszo | head -n 1)
  "$xprobe" close "$window"
  # Ended (or a zombie no one has reaped yet).
  while ps -o stat= -p "$running" 2>/dev/null | grep -qv Z; do sleep 0.02; done
  running=""
}

summary() {
  sort -n "$1" | awk -v what="$2" '{ t[NR] = $1 } END {
    printf "%-46s %6.1f / %6.1f / %6.1f ms (%d)\n", what, t[1], t[int((NR + 1) / 2)], t[NR], NR }'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for _ in $(seq "$starts"); do
  for kind in empty 100000; do
    run "$kind"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
for kind in empty 100000; do
  summary "$work/times-$kind-first" "results opened, journal $kind, first after start"
  summary "$work/times-$kind-later" "results opened, journal $kind, later"
done
summary "$work/times-close" "results closed by Esc (xdotool's own share)"
