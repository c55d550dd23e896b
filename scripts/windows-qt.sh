#!/usr/bin/env bash
# Builds the Qt that the Windows build of Plusszo uses, when no ready archive
# of it is at hand: qtbase 6.4.2 (Core, Gui, Widgets, the windows and
# offscreen platform plugins, the styles) for 64-bit Windows, compiled with
# Debian 12's mingw-w64 (posix threads) from Debian's own qt6-base source
# package, the same Qt the Linux build uses. Debian's native Qt 6.4.2 serves
# as the host tools (moc, rcc, uic). Nothing is fetched but Debian packages.
#
#   scripts/windows-qt.sh OUTPUT.tar.xz [WORKDIR]    (as root; about an hour on 2 cores)
#
# The archive unpacks to qt6-mingw-6.4.2/.
set -euo pipefail
out="$(realpath -m "$1")"
work="$(realpath -m "${2:-/tmp/plusszo-windows-qt}")"
version=6.4.2
prefix="$work/qt6-mingw-$version"
repo="$(cd "$(dirname "$0")/.." && pwd)"

export DEBIAN_FRONTEND=noninteractive
"$repo/scripts/setup.sh" windows
apt-get install -y -qq --no-install-recommends dpkg-dev >/dev/null

# apt-get source needs source lines; they are made from the binary ones.
if [ -z "$(apt-cache showsrc qt6-base 2>/dev/null)" ]; then
  # Written whole, then moved into place: the list being written is not
  # among those it is made from. Stanzas of different files stay apart.
  sources=$(mktemp)
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] && [ "$(basename "$list")" != plusszo-qt6-base-src.sources ] || continue
    sed 's/^Types: deb$/Types: deb-src/' "$list"
    echo
  done >"$sources"
  chmod 644 "$sources"
  mv "$sources" /etc/apt/sources.list.d/plusszo-qt6-base-src.sources
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/plusszo-qt6-base-src.list
  fi
  apt-get update -qq
fi

mkdir -p "$work"
cd "$work"
orig="qt6-base_$version+dfsg.orig.tar.xz"
[ -f "$orig" ] || apt-get source --download-only qt6-base >/dev/null
src="$work/qtbase-everywhere-src-$version"
[ -d "$src" ] || tar xf "$orig"

# Two things Debian's source needs for this configuration: it leaves out the
# tablet library (src/3rdparty/wintab), so tablet events are off below; and
# with OpenGL off, one file of the windows plugin still reaches for the
# dynamic-GL context unless that is guarded by the opengl feature as well.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
  "$src/src/plugins/platforms/windows/qwindowswindow.cpp"

# Qt is configured with the project's own tool chain file.
cmake -G Ninja -S "$src" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DPLUSSZO_MINGW_STATIC_RUNTIME=OFF \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF -DFEATURE_xml=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_doubleconversion=OFF >"$work/configure.log"
ninja -C "$work/build" -j"$(nproc)" >"$work/build.log"
rm -rf "$prefix"
ninja -C "$work/build" -j"$(nproc)" install >"$work/install.log"
# The DLLs are stripped (a third of their size); the import libraries stay.
find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
mkdir -p "$(dirname "$out")"
tar -C "$work" -cJf "$out" "qt6-mingw-$version"
echo "wrote $out"
