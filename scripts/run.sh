#!/usr/bin/env bash
# Installs what is missing, builds Plusszo and starts it. Without a display it
# runs the game on a virtual X display, saves a screenshot after a few seconds,
# prints where, and stops the game.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh play
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUSSZO_TESTS=OFF >/dev/null
ninja -C build-release -j"$(nproc)" plusszo

if [ -n "${DISPLAY:-}" ]; then
  exec build-release/app/plusszo
fi

screenshot="${PLUSSZO_SCREENSHOT:-$PWD/build-release/plusszo-screenshot.png}"
# Xvfb picks a free display and writes its number once it accepts clients.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
display=":$(cat "$displayfile")"
rm -f "$displayfile"
DISPLAY="$display" build-release/app/plusszo &
game=$!
for _ in $(seq 100); do
  DISPLAY="$display" xdotool search --name "Kavrin Plusszo" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 3   # let the clouds and waves move a little for the picture
DISPLAY="$display" import -window root "$screenshot"
echo "Plusszo ran on a virtual display; screenshot saved to $screenshot"
