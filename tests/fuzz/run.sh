#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each on a copy of
# its checked-in corpus, two at a time:
#
#   tests/fuzz/run.sh [--build-dir DIR] [--only TARGET] [--jobs N] [--no-build] SECONDS
#   tests/fuzz/run.sh [--build-dir DIR] [--only TARGET] [--jobs N] [--no-build] --runs N [--seed S]
#
# SECONDS: a search for new inputs for that long, from a random seed; what it
# finds goes into the corpus (tests/fuzz/corpus/TARGET/) with its fix.
# --runs N: the same every time: every input of the corpus once, then N inputs
# made from the seed S (1 unless given). The test command runs this.
#
# --no-build runs what an earlier call built (several runs may share a build).
#
# SECONDS 0 only builds. Exits non-zero when a target finds a crash, a
# sanitizer report or a broken invariant (the input is kept in DIR/findings/),
# and 77 when clang with libFuzzer is not installed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build-fuzz"
only=""
jobs=$(nproc)
build_first=1
runs=""
seed=1
seconds=""
usage="usage: run.sh [--build-dir DIR] [--only TARGET] [--jobs N] [--no-build] (SECONDS | --runs N [--seed S])"
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) build_first=0; shift ;;
    --build-dir) build="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    [0-9]*) seconds="$1"; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
if [ -n "$runs" ] && [ -n "$seconds" ] || [ -z "$runs$seconds" ]; then
  echo "$usage" >&2
  exit 2
fi

fuzzer_runtime="$(clang++-14 -print-resource-dir 2>/dev/null)/lib/linux/libclang_rt.fuzzer-x86_64.a"
if [ ! -e "$fuzzer_runtime" ]; then
  echo "SKIPPED: clang-14 with libFuzzer is not installed (apt-get install clang-14 libclang-rt-14-dev)"
  exit 77
fi

if [ "$build_first" -eq 1 ]; then
  cmake -S "$here/targets" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  ninja -C "$build" -j "$jobs" ${only:+fuzz_$only} >/dev/null
fi
[ -n "$runs" ] || [ "$seconds" -gt 0 ] || exit 0
if [ -n "$runs" ]; then
  # No reloading of the corpus folder on a timer, which would make the run depend on time.
  limits=(-runs="$runs" -seed="$seed" -reload=0)
else
  limits=(-max_total_time="$seconds")
fi

targets=()
for corpus in "$here"/corpus/*/; do
  target="$(basename "$corpus")"
  [ -z "$only" ] || [ "$target" = "$only" ] || continue
  [ -x "$build/fuzz_$target" ] || { echo "$target: not built" >&2; exit 1; }
  targets+=("$target")
done

# One target: a fresh working corpus seeded from the checked-in one, so a
# run never changes the sources.
run_target() {
  local target="$1" work="$build/work/$1"
  rm -rf "$work" && mkdir -p "$work/corpus" "$build/findings"
  cp "$here/corpus/$target"/* "$work/corpus/" 2>/dev/null || true
  if "$build/fuzz_$target" "${limits[@]}" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
       -artifact_prefix="$build/findings/$target-" "$work/corpus" >"$work/log" 2>&1; then
    echo "$target: $(grep -E '^stat::number_of_executed_units' "$work/log" | awk '{print $2}') runs," \
         "$(grep -oE 'cov: [0-9]+' "$work/log" | tail -1) edges, no finding"
  else
    echo "$target: FINDING (see $work/log and $build/findings/)"
    tail -40 "$work/log"
    return 1
  fi
}

status=0
pids=()
for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=($!)
  if [ "${#pids[@]}" -ge "$jobs" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
