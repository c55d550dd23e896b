#!/usr/bin/env bash
# Installs what is missing, builds Plusszo with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test; builds the Debian package
# and tests it installed; then builds the parts without Qt for Windows
# (mingw-w64) and runs their tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test

started=$SECONDS
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLUSSZO_SANITIZE=ON >/dev/null
ninja -C build-test -j"$(nproc)"
(cd build-test && ctest --output-on-failure -j"$(nproc)")
echo "Linux build and tests: $((SECONDS - started)) s"

# The Debian package, built from a copy of the sources the way Debian builds
# it, checked by lintian, then installed into a throw-away root, run as a
# user and as root, and purged.
started=$SECONDS
tests/install/package_test.sh "$PWD/build-test/package" "$PWD/build-test/bench/plusszo_xprobe"
echo "Debian package: $((SECONDS - started)) s"

# The Windows tests run in a Wine prefix of their own, made on first use. The
# cross build has a folder of its own (not build-test/windows, which is where
# the Linux build keeps the side windows' library).
started=$SECONDS
prefix="$PWD/build-test/wine-prefix"
trap 'WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true' EXIT
cmake -S . -B build-test/mingw -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLUSSZO_QT=OFF \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DPLUSSZO_WINE_PREFIX="$prefix" >/dev/null
ninja -C build-test/mingw -j"$(nproc)"
built=$SECONDS
scripts/wine-run.sh "$prefix" cmd /c exit
echo "Wine ready: $((SECONDS - built)) s"
(cd build-test/mingw && ctest --output-on-failure -j"$(nproc)")
echo "Windows build and tests under Wine: $((SECONDS - started)) s"
