#!/usr/bin/env bash
# Runs every test of Tolvik: unit and golden tests under ASan+UBSan, the clipboard formats pasted
# into LibreOffice Calc, the Windows cross build with its Wine end-to-end tests (built as their
# first test), short fuzzing and a short benchmark run. Installs what the machine lacks first (as
# root). Prints the time of each stage. A stage that finds nothing to run fails: a missing test,
# fuzz target or benchmark must never pass as green.
#
# One Linux build serves the unit, spreadsheet and Wine stages: the sanitizer build, which runs
# every test a plain debug build would and catches memory and undefined-behaviour faults besides.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
# ccache keys on paths relative to the checkout, so a clone in another folder reuses the cache.
export CCACHE_BASEDIR=$ROOT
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
# own, from the same build.
unit_tests() {
  cmake --preset asan -DTOLVIK_WERROR="$WERROR" -DTOLVIK_WINE_TESTS=ON >/dev/null
  cmake --build --preset asan -j "$JOBS"
  ctest --preset asan -j "$JOBS" --timeout 600 --no-tests=error -LE 'wine|spreadsheet'
}

# The Linux tools' clipboard formats pasted into LibreOffice Calc, compared cell for cell.
spreadsheet_tests() {
  ctest --preset asan --timeout 600 --no-tests=error -L spreadsheet
}

# The Windows cross build (a test fixture) and the .exe programs under Wine on Xvfb.
wine_tests() {
  ctest --preset asan --timeout 600 --no-tests=error -L wine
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
stage unit unit_tests
stage spreadsheet spreadsheet_tests
stage wine wine_tests
stage fuzz fuzz_short
stage bench bench_short
echo "all stages passed in $(( $(date +%s) - START )) s"
