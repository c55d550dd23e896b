# Sourced by the benchmarks that start the game on a virtual display of their
# own: a work folder ($work), Xvfb with a black root window (so the first
# sky-coloured pixel is the program's) as DISPLAY, and a runtime folder of the
# user's. On exit the program whose pid is in $running (if any) and the X
# server are ended and the folder removed.
work=$(mktemp -d)
xvfb=""
running=""
cleanup() {
  [ -n "$running" ] && kill "$running" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset -br 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
