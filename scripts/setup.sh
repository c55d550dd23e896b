#!/usr/bin/env bash
# Installs what Plusszo needs on Debian 12 (as root), by purpose:
#   scripts/setup.sh play      build and start the game (the default)
#   scripts/setup.sh test      everything the test command needs
#   scripts/setup.sh windows   the Windows cross build and Wine
#   scripts/setup.sh web       the browser build (emscripten) and its tests (Chromium)
# Several purposes may be given at once; a package already there is skipped.
set -euo pipefail

play=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev   # Qt 6 Widgets
  libfontconfig-dev                           # reading the font configuration ahead at start
  libpulse-dev                                # the sound on Linux (PulseAudio's client library)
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

web=(
  cmake ninja-build xz-utils                  # the build; unpacking Qt for WebAssembly
  qt6-base-dev qt6-base-dev-tools             # ... whose host tools (moc, rcc) are Debian's Qt
  g++ pkg-config                              # ... and a host program that copies the pictures of Qt's style it carries
  emscripten nodejs                           # the WebAssembly compiler, and Node for its optimiser and the core tests
  googletest                                  # the core tests, built from source with emscripten
  fonts-liberation2                           # the face the browser build carries
  chromium                                    # the browser the end-to-end tests and the benchmark drive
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
  pulseaudio pulseaudio-utils                 # ... with a sound server of their own, recorded (parec)
  openbox wmctrl x11-xserver-utils            # ... under a window manager with frames (both programs); X resources (xrdb)
  python3-pyatspi at-spi2-core                # ... as a screen reader reads the windows
  libreoffice-calc-nogui                      # ... and the journal opened as a spreadsheet opens it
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
    test) packages+=("${play[@]}" "${test[@]}" "${windows[@]}" "${web[@]}") ;;
    windows) packages+=("${play[@]}" "${windows[@]}") ;;
    web) packages+=("${web[@]}") ;;
    *) echo "usage: $0 [play|test|windows|web]..." >&2; exit 2 ;;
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

# npm (for the browser tests' Playwright, pinned in tests/web-e2e/) only when
# the command is missing: a Node from elsewhere brings its own.
for purpose in "${purposes[@]}"; do
  if { [ "$purpose" = web ] || [ "$purpose" = test ]; } && ! command -v npm >/dev/null; then
    [ "$(id -u)" -eq 0 ] || { echo "npm is missing. Run this script as root to install it." >&2; exit 1; }
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >/dev/null
  fi
done
