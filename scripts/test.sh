#!/usr/bin/env bash
# Installs what is missing, builds Plusszo with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test; builds the Debian package
# and tests it installed; then builds the Windows program (mingw-w64, Qt for
# Windows) with its packages and tests it under Wine, and the browser program
# (emscripten, Qt for WebAssembly) and tests it in Chromium.
#
# The Windows and browser stages need Qt built for them: the archives in
# ../shared/windows-qt/ and ../shared/web-qt/ (or ones made before into
# build-windows-qt/ and build-web-qt/). Without one, a stage is skipped with a
# line that says what is missing and how to make it (about an hour each);
# with CI=true every stage is required. Exit 0 only when all that ran passed.
set -euo pipefail
cd "$(dirname "$0")/.."

skipped=()
# True when a stage can run: its Qt archive is in one of the folders, or CI
# requires the stage (the build script then makes the archive itself).
# Otherwise the stage is noted as skipped, with the command that makes it.
stage_ready() {
  local name=$1 archive=$2 shared=$3 made=$4 command=$5
  if [ -f "$shared/$archive" ] || [ -f "$made/$archive" ] || [ "${CI:-}" = true ]; then
    return 0
  fi
  skipped+=("$name stage skipped: no $shared/$archive; make it with \`$command\` (about an hour on 2 cores), then run this again")
  return 1
}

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

# The Windows program, built with Qt for Windows by the same script that makes
# the portable folder, its zip and the installer (build-test/windows is where
# the Linux build keeps the side windows' library, so the cross build has
# another folder). Its two test programs run under Wine, each in one go, then
# the real program is played under Wine on a virtual display and installed
# and uninstalled with its installer. All in one Wine prefix, made on first use.
windows_stage() {
  started=$SECONDS
  windows_build="$PWD/build-test/mingw-qt"
  prefix="$windows_build/wine-prefix"
  trap 'WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true' EXIT
  PLUSSZO_WINDOWS_BUILD="$windows_build" scripts/windows-build.sh build-test/windows-dist
  built=$SECONDS
  echo "Windows build, portable zip and installer: $((built - started)) s"
  scripts/wine-run.sh "$prefix" cmd /c exit
  echo "Wine ready: $((SECONDS - built)) s"
  scripts/wine-run.sh "$prefix" "$windows_build/tests/plusszo_core_tests.exe" --gtest_brief=1
  # Wine passes no QT_ variable on to Windows programs: the widget tests take
  # the offscreen platform by themselves, and the font tests are run again on
  # the windows platform (given on the command line), on a virtual display.
  scripts/wine-run.sh "$prefix" "$windows_build/tests/plusszo_tests.exe" --gtest_brief=1
  xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" scripts/wine-run.sh "$prefix" \
    "$windows_build/tests/plusszo_tests.exe" -platform windows --gtest_filter='Fonts*:FontPreload*' --gtest_brief=1
  # The end-to-end tests start Wine afresh for each test, on its own display.
  WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  (cd tests/wine-e2e && WINEPREFIX="$prefix" PYTHONDONTWRITEBYTECODE=1 \
    PLUSSZO_WINDOWS_FOLDER="$PWD/../../build-test/windows-dist/plusszo" \
    PLUSSZO_INSTALLER="$(ls "$PWD"/../../build-test/windows-dist/plusszo-*-win64.exe)" \
    PLUSSZO_ARGUMENT_RECORDER="$windows_build/tests/plusszo_argument_recorder.exe" \
    PLUSSZO_WINE_SOUND_PLAYER="$windows_build/tests/plusszo_sound_player.exe" \
    python3 -m unittest test_wine test_wine_sound test_wine_game_sound test_wine_journal)
  echo "Windows build and tests under Wine: $((SECONDS - started)) s"
}
if stage_ready Windows qt6-mingw-6.4.2.tar.xz "${PLUSSZO_WINDOWS_QT:-../shared/windows-qt}" build-windows-qt \
     "scripts/windows-qt.sh build-windows-qt/qt6-mingw-6.4.2.tar.xz build-windows-qt/work"; then
  windows_stage
fi

# The browser program, built with Qt for WebAssembly by the script that lays
# out the folder to serve: the core tests under Node, then the game played in
# headless Chromium (tests/web-e2e/, Playwright pinned by its lock file).
web_stage() {
  local started=$SECONDS
  local web_build="$PWD/build-test/web"
  PLUSSZO_WEB_BUILD="$web_build" PLUSSZO_WEB_TARGETS="plusszo plusszo_core_tests" \
    scripts/web-build.sh build-test/web-dist
  echo "Browser build: $((SECONDS - started)) s"
  node "$web_build/tests/plusszo_core_tests.js" --gtest_brief=1
  (cd tests/web-e2e && npm ci --no-audit --no-fund --loglevel=error &&
    PLUSSZO_WEB_FOLDER="$PWD/../../build-test/web-dist/plusszo-web" node --test)
  echo "Browser build and tests in Chromium: $((SECONDS - started)) s"
}
web_variant="${PLUSSZO_WEB_QT_VARIANT:-lean}"
web_archive=qt6-wasm-lean-6.4.2.tar.xz
[ "$web_variant" = lean ] || web_archive=qt6-wasm-6.4.2.tar.xz
if stage_ready Browser "$web_archive" "${PLUSSZO_WEB_QT:-../shared/web-qt}" build-web-qt \
     "OUT=build-web-qt VARIANT=$web_variant scripts/web-qt.sh build-web-qt/work"; then
  web_stage
fi

for line in "${skipped[@]}"; do
  echo "$line"
done
