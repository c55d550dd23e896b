#!/usr/bin/env bash
# Builds Plusszo for the browser (WebAssembly) on Debian 12 and lays out the
# folder a static web server serves:
#
#   scripts/web-build.sh DIR      (as root the first time: installs what it needs)
#
#   DIR/plusszo-web/              index.html, plusszo.js, plusszo.wasm,
#                                 qtloader.js, the number pad (TouchPad.js),
#                                 Back for what lies over the game
#                                 (BackKey.js), the page for teachers and
#                                 parents (TeachersPage.js), the sound
#                                 (Sound.js) with its clips (sounds/,
#                                 voice/, listed in sounds.json),
#                                 the icon and the licence of the face the
#                                 program carries, the app's manifest and
#                                 icons, and the service worker sw.js that
#                                 keeps them all offline; relative addresses
#                                 only, so it works from any sub-path
#
# The build itself stays in $PLUSSZO_WEB_BUILD (default build-web), with the
# core tests built for Node and the benchmark's floor program.
#
# Qt for WebAssembly comes from an archive in $PLUSSZO_WEB_QT (default:
# ../shared/web-qt beside the source folder): qt6-wasm-lean-6.4.2.tar.xz (Qt
# optimised for size, without the widgets, dialogs and formats the game does
# not use), or with PLUSSZO_WEB_QT_VARIANT=full qt6-wasm-6.4.2.tar.xz.
# Without it, scripts/web-qt.sh makes the archive from Debian's Qt source into
# build-web-qt/ (about an hour on 2 cores, once).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
out="$(realpath -m "$1")"
build="$(realpath -m "${PLUSSZO_WEB_BUILD:-$repo/build-web}")"
# Both archives unpack to qt6-wasm-6.4.2/.
variant="${PLUSSZO_WEB_QT_VARIANT:-lean}"
case "$variant" in
  lean) qt_archive_name=qt6-wasm-lean-6.4.2.tar.xz ;;
  full) qt_archive_name=qt6-wasm-6.4.2.tar.xz ;;
  *) echo "PLUSSZO_WEB_QT_VARIANT must be lean or full, not $variant" >&2; exit 2 ;;
esac
qt_unpacks_to=qt6-wasm-6.4.2
qt_dir="${PLUSSZO_WEB_QT:-$repo/../shared/web-qt}"

"$repo/scripts/setup.sh" web

. "$repo/scripts/qt-archive.sh"
unpack_qt_archive "$qt_archive_name" "$qt_dir" "$repo/build-web-qt" "$build" "Qt for WebAssembly" \
  env OUT="$repo/build-web-qt" VARIANT="$variant" "$repo/scripts/web-qt.sh" "$repo/build-web-qt/work"

# Debian's emscripten runs its optimiser with the machine's node, which must
# find Debian's acorn; its cache is its own, prebuilt (EM_CACHE stays unset).
# Qt's CMake checks the emscripten version through an EMSDK folder, which
# Debian's emscripten does not have: a small one names it.
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE
emsdk="$build/emsdk"
mkdir -p "$emsdk/upstream/emscripten"
ln -sf /usr/bin/emcc "$emsdk/upstream/emscripten/emcc"
echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$emsdk/.emscripten"
export EMSDK="$emsdk"

# The few pictures of Qt's style the program carries in place of Qt's whole
# set, copied out of the machine's Qt Widgets (Debian's, the same version).
"${CXX_FOR_BUILD:-g++}" -std=c++17 -fPIC -O1 "$repo/tools/style_pictures.cpp" -o "$build/style_pictures" \
  $(pkg-config --cflags --libs Qt6Widgets)
QT_QPA_PLATFORM=offscreen "$build/style_pictures" "$build/style-pictures"

if [ ! -f "$build/build.ninja" ]; then
  "$qt/bin/qt-cmake" -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DPLUSSZO_BENCH=ON ${PLUSSZO_WEB_CMAKE_ARGS:-} >"$build/configure.log" ||
    { cat "$build/configure.log" >&2; exit 1; }
fi
# The game, its core tests for Node and the benchmark's floor; the test
# command asks for the first two only.
ninja -C "$build" -j"$(nproc)" ${PLUSSZO_WEB_TARGETS:-plusszo plusszo_core_tests plusszo_floor}

# The folder to serve: the page of our own, the module, Qt's loader, the icon,
# and the licence of Liberation Sans, which the module carries; the installed
# app's manifest and icons; last, the service worker, which keeps every file
# then in the folder for starts with no network.
site="$out/plusszo-web"
rm -rf "$site"
mkdir -p "$site/icons"
cp "$repo/page/index.html" "$repo/page/offline.js" "$repo/page/manifest.webmanifest" "$site/"
# The number pad for fingers, which the page loads, and the page for teachers and parents.
cp "$repo/page/TouchPad.js" "$repo/page/TeachersPage.js" "$site/"
# Back closing what lies over the game.
cp "$repo/platform/web/BackKey.js" "$site/"
# The sound (Web Audio), and its clips as files of their own with their list,
# which the page fetches after the first scene (not carried in the module,
# which the first scene waits for): assets/sounds/NAME.wav, the resource
# :/sounds/NAME.wav, is sounds/NAME.wav here, and the voice's pieces likewise.
cp "$repo/platform/web/Sound.js" "$site/"
clips=()
for kind in sounds voice; do
  for clip in "$repo/assets/$kind"/*.wav; do
    [ -e "$clip" ] || continue
    mkdir -p "$site/$kind"
    cp "$clip" "$site/$kind/"
    clips+=("$kind/$(basename "$clip")")
  done
done
python3 -c 'import json, sys; print(json.dumps(sys.argv[1:]))' "${clips[@]}" >"$site/sounds.json"
cp "$build/app/plusszo.js" "$build/app/plusszo.wasm" "$site/"
# The module's size goes into the page, for the loading line's share.
module_bytes=$(stat -c %s "$site/plusszo.wasm")
sed -i "s|<meta name=\"plusszo-module-bytes\" content=\"\">|<meta name=\"plusszo-module-bytes\" content=\"$module_bytes\">|" "$site/index.html"
grep -q "content=\"$module_bytes\"" "$site/index.html" || { echo "index.html has no place for the module's size" >&2; exit 1; }
cp "$qt/plugins/platforms/qtloader.js" "$site/"
cp "$repo/assets/plusszo.png" "$site/plusszo.png"
cp "$repo"/assets/icons/plusszo-{192,512,maskable-512,apple-180}.png "$site/icons/"
cp /usr/share/doc/fonts-liberation2/copyright "$site/LiberationSans-LICENSE.txt"
python3 "$repo/scripts/web-worker.py" "$site"
ls -l "$site"
echo "The browser build is in $site"
echo "Serve it with: python3 -m http.server --directory $site --bind 127.0.0.1 8000"
echo "and open http://127.0.0.1:8000/ (any static web server will do, from any sub-path)"
