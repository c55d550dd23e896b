#!/usr/bin/env bash
# Installs what is missing, builds Plusszo with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLUSSZO_SANITIZE=ON >/dev/null
ninja -C build-test
cd build-test
ctest --output-on-failure -j2
