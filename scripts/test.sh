#!/usr/bin/env bash
# Runs every test of Tolvik: unit and golden tests (debug), the paste into LibreOffice Calc, the
# same tests under ASan+UBSan, the Windows cross build with its Wine end-to-end tests (built as
# their first test), short fuzzing and a short benchmark run. Installs what the machine lacks
# first (as root). Prints the time of each stage. A stage that finds nothing to run fails: a
# missing test, fuzz target or benchmark must never pass as green.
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

# Unit, golden and Linux end-to-end tests; the Wine tests and the spreadsheet get stages of their
# own.
ctest_preset() {
  local preset=$1
  cmake --preset "$preset" -DTOLVIK_WERROR="$WERROR" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
  ctest --preset "$preset" -j "$JOBS" --timeout 600 --no-tests=error -LE 'wine|spreadsheet'
}

# The Linux tolvik's clipboard text imported by LibreOffice Calc, compared cell for cell.
spreadsheet_tests() {
  ctest --preset debug --timeout 600 --no-tests=error -L spreadsheet
}

# The Windows cross build (a test fixture) and tolvik.exe/jwc.exe under Wine on Xvfb.
wine_tests() {
  ctest --preset debug --timeout 600 --no-tests=error -L wine
}

fuzz_short() {
  fuzz/run.sh --ci
}

bench_short() {
  cmake --preset bench -DTOLVIK_WERROR="$WERROR" >/dev/null
  cmake --build --preset bench -j "$JOBS"
  bench/run.sh --short
}

stage deps deps
stage debug ctest_preset debug
stage spreadsheet spreadsheet_tests
stage asan ctest_preset asan
stage wine wine_tests
stage fuzz fuzz_short
stage bench bench_short
echo "all stages passed in $(( $(date +%s) - START )) s"
