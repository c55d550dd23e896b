#!/usr/bin/env bash
# Builds Plusszo for 64-bit Windows on Debian 12 and lays out what is shipped:
#
#   scripts/windows-build.sh DIR      (as root the first time: installs what it needs)
#
#   DIR/plusszo/                      the portable folder: plusszo.exe with its
#                                     DLLs and Qt plugins, ready to copy or run
#   DIR/plusszo-<version>-win64.zip   the same folder, zipped
#   DIR/plusszo-<version>-win64.exe   the installer
#
# The build itself stays in $PLUSSZO_WINDOWS_BUILD (default build-windows),
# with the test programs; scripts/test.sh runs them from there.
#
# Qt for Windows comes from the archive qt6-mingw-6.4.2.tar.xz in
# $PLUSSZO_WINDOWS_QT (default: ../shared/windows-qt beside the source
# folder). Without it, scripts/windows-qt.sh makes the archive from Debian's
# Qt source into build-windows-qt/ (about an hour on 2 cores, once).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
out="$(realpath -m "$1")"
build="$(realpath -m "${PLUSSZO_WINDOWS_BUILD:-$repo/build-windows}")"
qt_archive_name=qt6-mingw-6.4.2.tar.xz
qt_dir="${PLUSSZO_WINDOWS_QT:-$repo/../shared/windows-qt}"

"$repo/scripts/setup.sh" windows

. "$repo/scripts/qt-archive.sh"
unpack_qt_archive "$qt_archive_name" "$qt_dir" "$repo/build-windows-qt" "$build" "Qt for Windows" \
  "$repo/scripts/windows-qt.sh" "$repo/build-windows-qt/$qt_archive_name" "$repo/build-windows-qt/work"

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
  -DPLUSSZO_WINDOWS_QT_PREFIX="$qt" -DPLUSSZO_BENCH=ON ${PLUSSZO_WINDOWS_CMAKE_ARGS:-} >/dev/null
ninja -C "$build" -j"$(nproc)"

# The portable folder: what the installer installs, less nothing, plus nothing.
rm -rf "$out/plusszo"
mkdir -p "$out"
cmake --install "$build" --prefix "$out/plusszo" --component program --strip >/dev/null
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
zip_file="$out/plusszo-$version-win64.zip"
rm -f "$zip_file"
(cd "$out" && zip -qr "$zip_file" plusszo)

(cd "$build" && cpack -G NSIS -B "$build/package" >/dev/null)
cp "$build/package/plusszo-$version-win64.exe" "$out/"
ls -l "$out"
