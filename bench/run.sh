#!/usr/bin/env bash
# Measures the game side by side with the floor (bench/floor.cpp, the bare Qt
# program that shows the same moving scenery) on one virtual X display: a
# warm-up run of each, then BENCH_RUNS runs of each, alternating, and prints
# min, median and max of every figure and of the ratio game / floor, pair by pair.
#
# Per run:
#   first frame   from the program's start to the first pixel of sky on the
#                 screen (plusszo_xprobe polls the screen every 2 ms)
#   cpu, x cpu    share of one core used by the program and by the X server over
#                 BENCH_IDLE seconds of idle animation after BENCH_SETTLE seconds
#                 (utime + stime of /proc/<pid>/stat, all threads)
#   rss           VmRSS after settling
#   ticks/s       of the 10 ms wave timer over the same window (counted by the
#                 benchprobe plugin, which both programs load through Qt's plugin
#                 mechanism; see bench/probe/BenchProbe.cpp)
#   jump          game only, after the idle window: "Ugorj!" clicked with xdotool
#                 (the answer is 0, so the figure falls into the water), wall time
#                 from the click until the verdict is shown, against the
#                 nominal time of the ticks it took (100 ms per crouch and take-off
#                 tick, 10 ms per flight tick)
#
# Then BENCH_STARTS (20) more starts of each, to the first frame only, the floor,
# the game and the floor showing the game's score line (plusszo_floor
# --with-text: what showing any text costs at start) in turn.
#
# The game plays with its sound on, into a PulseAudio server of the bench's own
# (a null sink, as a desktop's server with nothing listening): the exercise is
# read out at the start, the jump sounds its spring, notes, splash and verdict.
# BENCH_SOUND=off measures it without a server (the game then plays silent).
#
# Release build in BENCH_BUILD (default build-bench). Needs root only to install
# missing packages and for a raised priority. The figures are disturbed by other
# work on the machine: the load average is printed before and after. On a busy
# shared machine BENCH_PRIORITY="chrt -f 20" (or "nice -n -10") runs the X
# server, the probe and the programs ahead of the other work, which brings the
# latencies and the tick rate close to what a quiet machine gives; the CPU time
# the programs use changes little either way.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."

runs=${BENCH_RUNS:-5}
starts=${BENCH_STARTS:-20}
settle=${BENCH_SETTLE:-5}
idle=${BENCH_IDLE:-20}
build=${BENCH_BUILD:-build-bench}
out=${BENCH_OUT:-$build/bench-results.txt}
read -r -a priority <<<"${BENCH_PRIORITY:-}"
sound=${BENCH_SOUND:-on}

scripts/setup.sh test

# Both programs run on a session bus of their own, as on a desktop. Without one,
# Qt's accessibility bridge has libdbus start dbus-launch at the first label,
# which is not what a desktop user's start-up pays.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$self" "$@"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUSSZO_TESTS=OFF -DPLUSSZO_BENCH=ON >/dev/null
ninja -C "$build" -j"$(nproc)" plusszo plusszo_floor plusszo_xprobe benchprobe >/dev/null

game=$PWD/$build/app/plusszo
floor=$PWD/$build/bench/plusszo_floor
xprobe=$PWD/$build/bench/plusszo_xprobe
export QT_PLUGIN_PATH=$PWD/$build/bench/plugins
export QT_QPA_GENERIC_PLUGINS=benchprobe

work=$(mktemp -d)
xvfb=""
program=""
pulse=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "$pulse" ] && kill "$pulse" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$sound" = on ]; then
  mkdir -p "$work/pulse"
  printf '%s\n' "load-module module-null-sink sink_name=bench rate=22050 channels=1" \
    "load-module module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
    "set-default-sink bench" >"$work/pulse/server.pa"
  HOME=$work/pulse XDG_RUNTIME_DIR=$work/pulse XDG_CONFIG_HOME=$work/pulse PULSE_RUNTIME_PATH=$work/pulse \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit \
    -F "$work/pulse/server.pa" >"$work/pulse/log" 2>&1 &
  pulse=$!
  export PULSE_SERVER=unix:$work/pulse/native
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || { echo "the bench's sound server did not start:" >&2; cat "$work/pulse/log" >&2; exit 1; }
else
  export PULSE_SERVER=unix:$work/no-sound-server
fi

# A black root window (-br), so the first sky-coloured pixel is the program's.
"${priority[@]}" Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset -br 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# Clock ticks of CPU time (user + system, all threads) of a process.
cputicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
nowns() { date +%s%N; }
hz=$(getconf CLK_TCK)

# Both windows stand at (100, 100). Screen rows 350..385 over x 400..699 hold
# pure sky in both: clouds end two thirds down the scene, the figure starts
# lower, and the game's menu bar only shifts the scene by less than 30 rows.
sky_region=(400 350 300 36 7d7dff)

# start PROBE_DIR PROGRAM [ARGUMENT...]: starts the program; sets pid and first.
start() {
  local probe=$1
  shift
  read -r pid first < <(BENCH_PROBE_DIR=$probe "${priority[@]}" "$xprobe" first-frame "${sky_region[@]}" -- "$@")
  program=$pid
  [ "$first" != -1 ] || { echo "$1: no first frame" >&2; exit 1; }
}

# Ends the running program and waits until it is gone (its window with it).
stop() {
  kill "$program"
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.05; done
  program=""
}

# measure NAME PROGRAM: one run; appends "NAME first cpu xcpu rss tps jump nominal".
measure() {
  local name=$1 path=$2 probe pid first
  probe=$(mktemp -d -p "$work")
  rm -f "$(dirname "$path")/plusszo.ini"  # no stored placement: the design window
  start "$probe" "$path"

  sleep "$settle"
  local rss t0 c0 x0 k0 t1 c1 x1 k1
  rss=$(awk '/^VmRSS:/ { print $2 / 1024 }' "/proc/$pid/status")
  t0=$(nowns); c0=$(cputicks "$pid"); x0=$(cputicks "$xvfb"); read -r k0 _ <"$probe/ticks"
  sleep "$idle"
  t1=$(nowns); c1=$(cputicks "$pid"); x1=$(cputicks "$xvfb"); read -r k1 _ <"$probe/ticks"
  local seconds cpu xcpu tps
  seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1e9 }')
  cpu=$(awk -v a="$c0" -v b="$c1" -v s="$seconds" -v hz="$hz" 'BEGIN { print 100 * (b - a) / hz / s }')
  xcpu=$(awk -v a="$x0" -v b="$x1" -v s="$seconds" -v hz="$hz" 'BEGIN { print 100 * (b - a) / hz / s }')
  tps=$(awk -v a="$k0" -v b="$k1" -v s="$seconds" 'BEGIN { print (b - a) / s }')

  local jump=- nominal=-
  local button
  button=$(awk '$1 == "button" { print $2, $3; exit }' "$probe/events")
  if [ -n "$button" ]; then
    local window
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $button click 1
    for _ in $(seq 100); do grep -q '^jump ' "$probe/events" && break; sleep 0.1; done
    read -r jump nominal < <(awk '$1 == "jump" { print ($3 - $2) / 1e6, $4 * 100 + $5 * 10; exit }' "$probe/events")
  fi

  stop
  printf '%s %s %.2f %.2f %.1f %.1f %s %s\n' "$name" "$first" "$cpu" "$xcpu" "$rss" "$tps" "$jump" "$nominal" | tee -a "$out"
}

# first_frame NAME PROGRAM [ARGUMENT...]: one start, to the first frame only;
# appends "start NAME first".
first_frame() {
  local name=$1 pid first
  shift
  rm -f "$(dirname "$1")/plusszo.ini"
  start "$(mktemp -d -p "$work")" "$@"
  stop
  echo "start $name $first" | tee -a "$out"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); priority: ${BENCH_PRIORITY:-normal}; sound: $sound"
: >"$out"
echo "# name first_frame_ms cpu_% xserver_cpu_% rss_MB ticks_per_s jump_ms jump_nominal_ms" | tee -a "$out"
measure warmup-floor "$floor" >/dev/null
measure warmup-plusszo "$game" >/dev/null
for _ in $(seq "$runs"); do
  measure floor "$floor"
  measure plusszo "$game"
done
# The first frame scatters more than the other figures: more starts of their own.
for _ in $(seq "$starts"); do
  first_frame floor "$floor"
  first_frame plusszo "$game"
  first_frame text-floor "$floor" --with-text
  sleep 0.2
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

bench/summarize.awk "$out"
