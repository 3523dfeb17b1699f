#!/usr/bin/env bash
# Runs every test of Tolvik: unit and golden tests (debug), the same under ASan+UBSan, the
# Windows cross build with its Wine end-to-end tests (built as their first test), short fuzzing and a short benchmark run.
# Installs what the machine lacks first (as root). Prints the time of each stage.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
JOBS=${JOBS:-$(nproc)}
WERROR=${CI:+ON}
WERROR=${WERROR:-OFF}
START=$(date +%s)

stage() {
  local name=$1
  shift
  local t0=$(date +%s)
  echo "=== stage: $name"
  "$@"
  local t1=$(date +%s)
  echo "=== stage: $name done in $((t1 - t0)) s (total $((t1 - START)) s)"
}

deps() { ./scripts/install-deps.sh; }

# Unit, golden and Linux end-to-end tests; the Wine tests get a stage of their own.
ctest_preset() {
  local preset=$1
  cmake --preset "$preset" -DTOLVIK_WERROR="$WERROR" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
  ctest --preset "$preset" -j "$JOBS" --timeout 600 -LE wine
}

# The Windows cross build (a test fixture) and tolvik.exe/jwc.exe under Wine on Xvfb.
wine_tests() {
  ctest --preset debug --timeout 600 -L wine
}

fuzz_short() {
  if [ -x fuzz/run.sh ]; then fuzz/run.sh --ci; else echo "no fuzz targets"; fi
}

bench_short() {
  if [ -f bench/CMakeLists.txt ]; then
    cmake --preset bench -DTOLVIK_WERROR="$WERROR" >/dev/null
    cmake --build --preset bench -j "$JOBS"
    if [ -x bench/run.sh ]; then bench/run.sh --short; fi
  else
    echo "no benchmarks"
  fi
}

stage deps deps
stage debug ctest_preset debug
stage asan ctest_preset asan
stage wine wine_tests
stage fuzz fuzz_short
stage bench bench_short
echo "all stages passed in $(( $(date +%s) - START )) s"
