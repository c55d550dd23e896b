#!/usr/bin/env bash
# Installs what building, running and testing Plusszo needs on Debian 12 (as root).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev   # Qt 6 Widgets
  libfontconfig-dev                           # reading the font configuration ahead at start
  fonts-liberation2                           # the fallback face with the layout's metrics
  libgtest-dev libgmock-dev googletest        # tests
  xvfb xauth xdotool x11-utils imagemagick    # a virtual display, real X input, screenshots
  g++-mingw-w64-x86-64 mingw-w64-tools        # the Windows build of the parts without Qt
  wine wine64                                 # ... and its tests
  libx11-dev                                  # the X probe of the benchmark and the install test
  dbus-daemon                                 # the benchmark's session bus
  appstream desktop-file-utils                # validating the installed desktop files
  dpkg-dev                                    # the Debian package's library dependencies (cpack)
  python3                                     # the end-to-end tests
  clang-14 libclang-rt-14-dev                 # the fuzz targets' build (libFuzzer)
)

missing=()
for package in "${packages[@]}"; do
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
