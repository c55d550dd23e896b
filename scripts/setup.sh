#!/usr/bin/env bash
# Installs what Plusszo needs on Debian 12 (as root), by purpose:
#   scripts/setup.sh play      build and start the game (the default)
#   scripts/setup.sh test      everything the test command needs
#   scripts/setup.sh windows   the Windows cross build and Wine
# Several purposes may be given at once; a package already there is skipped.
set -euo pipefail

play=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev   # Qt 6 Widgets
  libfontconfig-dev                           # reading the font configuration ahead at start
  fonts-liberation2                           # the fallback face with the layout's metrics
)
# Without a display the game is shown on a virtual one, with a screenshot.
headless=(xvfb xdotool imagemagick)            # the display, waiting for the window, the screenshot

windows=(
  g++-mingw-w64-x86-64 mingw-w64-tools        # the Windows cross build
  wine wine64 fonts-wine                      # ... and its tests, with Wine's stand-ins for Windows' faces
  xz-utils                                    # unpacking the Windows Qt
  nsis zip                                    # the installer and the portable zip
)

test=(
  libgtest-dev libgmock-dev googletest        # tests
  xvfb xauth xdotool x11-utils imagemagick    # a virtual display, real X input, screenshots
  libx11-dev                                  # the X probe of the benchmark and the install test
  dbus-daemon                                 # the benchmark's session bus
  appstream desktop-file-utils                # validating the installed desktop files
  build-essential debhelper lintian           # the Debian package: its build and its check
  xdg-utils                                   # opening web addresses through xdg-open
  python3                                     # the end-to-end tests
  openbox wmctrl x11-xserver-utils            # ... under a window manager with frames (both programs); X resources (xrdb)
  python3-pyatspi at-spi2-core                # ... as a screen reader reads the windows
  clang-14 libclang-rt-14-dev                 # the fuzz targets' build (libFuzzer)
)

purposes=("$@")
[ "${#purposes[@]}" -gt 0 ] || purposes=(play)

packages=()
for purpose in "${purposes[@]}"; do
  case "$purpose" in
    play)
      packages+=("${play[@]}")
      [ -n "${DISPLAY:-}" ] || packages+=("${headless[@]}")
      ;;
    test) packages+=("${play[@]}" "${test[@]}" "${windows[@]}") ;;
    windows) packages+=("${play[@]}" "${windows[@]}") ;;
    *) echo "usage: $0 [play|test|windows]..." >&2; exit 2 ;;
  esac
done

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}. Run this script as root to install them." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
