#!/usr/bin/env bash
# Plays one jump of the real program on a virtual display (no answer given, so
# the figure falls into the water) and puts five moments of it side by side
# into docs/jump.png. Needs a Release build in build-release/.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
cp build-release/app/plusszo "$work/"
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
game=""
trap '[ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work" "$displayfile"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$displayfile")"

(cd "$work" && exec ./plusszo >/dev/null 2>&1) &
game=$!
window=$(xdotool search --sync --name "Kavrin Plusszo" | head -1)
sleep 2   # let the first clouds drift in
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
# The scene: below the menu bar, 705 x 371 in the window's design size.
menu=$(( HEIGHT - 453 ))
crop="705x371+$X+$(( Y + menu ))"
shoot() { import -window root -crop "$crop" +repage "$work/$1.png"; }

ugorj() { xdotool mousemove --sync $(( X + 705 - 1 - 398 + 1 + 48 )) $(( Y + menu + 371 + 21 )) click 1; }
has_red() { [ "$(convert "$work/$1.png" -fill black +opaque 'rgb(255,0,0)' -format '%[fx:mean>0]' info:)" = 1 ]; }

# A difference of 0 would make no flight at all: then take the next exercise.
for _ in $(seq 10); do
  shoot 0-standing
  ugorj   # "Ugorj!" sits in the right-hand group of the control strip
  sleep 0.15; shoot 1-crouch
  sleep 1.0;  shoot 2-flight
  has_red 2-flight || break
  sleep 0.5; ugorj; sleep 0.5   # "Új számítás"
done
sleep 0.7;  shoot 3-falling
sleep 1.2;  shoot 4-verdict
montage "$work"/[0-4]-*.png -tile 5x1 -geometry 282x148+4+4 -background '#3c3c3c' docs/jump.png
echo "docs/jump.png written"
