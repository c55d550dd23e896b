#!/usr/bin/env bash
# An installed copy as its users meet it: installs the build into a temporary
# prefix (or the Debian package into a throw-away root), checks the installed
# files, runs the installed program on a virtual display as a non-root user
# (who cannot write the prefix) and as root (who can), closes its window the
# way a window manager's close button does, and checks that the settings went
# to the user's own configuration folder, the help page to the user's own
# data folder, and nothing beside the program. The package is then purged,
# and must leave nothing behind.
#
#   install_test.sh BUILD_DIR XPROBE
#   install_test.sh PACKAGE.deb XPROBE
# Needs root (to create the user and run as it); skipped otherwise.
set -euo pipefail

build=$1
xprobe=$2
skip=77
user=plusszo-install-test

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: creating a user and running as it needs root"
  exit $skip
fi

work=$(mktemp -d)
chmod 755 "$work"
xvfb=""
game=""
created_user=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "$created_user" ] && userdel "$user" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# --- the installed files --------------------------------------------------
if [[ $build == *.deb ]]; then
  # dpkg installs into a root of its own with an empty package database. The
  # program runs on this system's libraries, so they must be the ones the
  # package asks for.
  root=$work/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  touch "$root/var/lib/dpkg/status"
  depends=$(dpkg-deb -f "$build" Depends)
  for dependency in ${depends//,/ }; do
    case $dependency in
      \(*|*\)|'>='*|'<<'*|'='*) ;;   # version bounds: the package names are what this checks
      *) dpkg-query -W -f='${Status}' "$dependency" 2>/dev/null | grep -q "install ok installed" ||
           fail "the package needs $dependency, which this system lacks" ;;
    esac
  done
  dpkg --root="$root" --force-depends -i "$build" >/dev/null 2>&1 || fail "dpkg could not install $build"
  prefix=$root/usr
  bindir=games
  docs=(share/doc/plusszo/README.md.gz share/doc/plusszo/copyright share/doc/plusszo/changelog.gz
        share/man/man6/plusszo.6.gz)
  [ ! -e "$prefix/share/doc/plusszo/LICENSE" ] || fail "the licence is installed twice"
else
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >/dev/null
  bindir=bin
  docs=(share/doc/plusszo/README.md share/doc/plusszo/LICENSE share/man/man6/plusszo.6)
fi
for file in $bindir/plusszo \
            share/applications/hu.kavrin.plusszo.desktop \
            share/metainfo/hu.kavrin.plusszo.metainfo.xml \
            share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/hu.kavrin.plusszo.png \
            "${docs[@]}" \
            share/plusszo/installed; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/$bindir/plusszo" ] || fail "$bindir/plusszo is not executable"
for size in 32 48 64 128 256; do
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 \
    "$prefix/share/icons/hicolor/${size}x${size}/apps/hu.kavrin.plusszo.png")
  [ "$width $height" = "$size $size" ] || fail "the ${size}x${size} icon is $width x $height"
done
desktop-file-validate "$prefix/share/applications/hu.kavrin.plusszo.desktop" >/dev/null ||
  fail "the desktop entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/hu.kavrin.plusszo.metainfo.xml" >/dev/null ||
  fail "the metainfo is not valid"

# The program's folder belongs to root and cannot be written by the user.
chown -R root:root "$prefix"
chmod -R go-w "$prefix"

# --- an ordinary user with an empty home ----------------------------------
if ! id "$user" >/dev/null 2>&1; then
  useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
  created_user=yes
fi
home=$work/home
mkdir -m 700 "$home"
chown "$user" "$home"

# --- run it on a virtual display and close it ------------------------------
displayfile=$work/display
# -noreset: an X server resets when its last client disconnects, and refuses a
# client that connects in that moment; the polls below come and go while the
# program connects.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayfile" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || fail "the virtual display did not start"
export DISPLAY=":$(cat "$displayfile")"

# A build with sanitizers reports leaks at exit; the suppressions name what
# the libraries below Qt keep.
cp "$(dirname "$0")/lsan.supp" "$work/lsan.supp"

# When the program could not reach the display: what the server said, and
# whether another X client run as the same user reaches it now.
tell_display() {
  echo "--- the virtual display $DISPLAY, its server's output:" >&2
  cat "$work/xvfb.log" >&2
  echo "--- xdpyinfo as $1:" >&2
  runuser -u "$1" -- env -i DISPLAY="$DISPLAY" xdpyinfo 2>&1 | head -n 3 >&2 || true
}

# Runs the installed program as $1 with the home folder $2, opens the help
# page, closes the browser window and the main window, and checks that the
# settings and the page went to that user's folders and nothing beside the
# program.
run_installed() {
  local as=$1 home=$2
  runuser -u "$as" -- env -i HOME="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="suppressions=$work/lsan.supp" \
    "$prefix/$bindir/plusszo" >"$work/output" 2>&1 &
  game=$!

  local window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Kavrin Plusszo$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || { cat "$work/output" >&2; tell_display "$as"; fail "the program ended before showing its window ($as)"; }
    sleep 0.1
  done
  [ -n "$window" ] || fail "the main window did not appear ($as)"
  sleep 1  # let it run a moment: timers, first paints

  # The help page: written into the user's data folder and shown in the browser
  # window, which carries the same caption; closing it returns to the game.
  xdotool mousemove --window "$window" 25 10 click 1
  local page=$home/.local/share/plusszo/sugo1.htm
  for _ in $(seq 100); do [ -s "$page" ] && break; sleep 0.1; done
  [ -s "$page" ] || fail "the help page was not written to ~/.local/share/plusszo ($as)"
  local browser=""
  for _ in $(seq 100); do
    browser=$(xdotool search --onlyvisible --name '^Kavrin Plusszo$' 2>/dev/null | grep -vx "$window" | head -n 1) &&
      [ -n "$browser" ] && break
    sleep 0.1
  done
  [ -n "$browser" ] || fail "the browser window did not appear ($as)"
  "$xprobe" close "$browser"
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Kavrin Plusszo$' 2>/dev/null | grep -qx "$browser" || break
    sleep 0.1
  done

  "$xprobe" close "$window"
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game" 2>/dev/null; then
    fail "the program did not end when its window was closed ($as)"
  fi
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 0 ] || { cat "$work/output" >&2; fail "the program ended with status $status ($as)"; }

  # --- the settings in the user's configuration folder, nothing beside ----
  local listing
  listing=$(cd "$prefix/$bindir" && ls -A)
  [ "$listing" = plusszo ] || fail "files were written beside the program ($as): $listing"
  local settings=$home/.config/plusszo/plusszo.ini
  [ -f "$settings" ] || fail "no settings file at ~/.config/plusszo/plusszo.ini ($as)"
  local section="" line
  declare -A found=()
  while IFS= read -r line; do
    line=${line%$'\r'}
    case $line in
      \[*\]) section=${line#[}; section=${section%]} ;;
      *=*) found["$section/${line%%=*}"]=${line#*=} ;;
    esac
  done <"$settings"
  [ "${found[Beall/Hatar]:-}" = 0 ] || fail "[Beall] Hatar is not 0 ($as): $(cat "$settings")"
  local key
  for key in Maximal Bal Teto Szel Mag; do
    [[ "${found[frmPlusszo/$key]:-}" =~ ^-?[0-9]+$ ]] || fail "[frmPlusszo] $key is missing ($as): $(cat "$settings")"
  done
  [ "${found[frmPlusszo/Maximal]}" = 0 ] || fail "[frmPlusszo] Maximal is not 0 ($as)"
}

run_installed "$user" "$home"
echo "installed program ran as $user and kept its files in its own folders"

# Root can write the program's folder, and still an installed copy keeps its
# files in root's own folders.
roothome=$work/root-home
mkdir -m 700 "$roothome"
run_installed root "$roothome"
echo "installed program ran as root and wrote nothing beside itself"

# --- a purged package leaves nothing behind -----------------------------------
if [ -n "${root:-}" ]; then
  dpkg --root="$root" --purge plusszo >/dev/null 2>&1 || fail "dpkg could not purge the package"
  left=$(cd "$root" && find . -path ./var/lib/dpkg -prune -o -type f -print)
  [ -z "$left" ] || fail "files left after the purge: $left"
  echo "the package purged clean"
fi
