#!/usr/bin/env bash
# Every Wine end-to-end test against one Windows build: the golden cases through jwc.exe, then
# every tolvik.exe and tolvik-draw.exe scenario. Prints the time of each part.
#   run_all.sh BIN_DIR     (BIN_DIR: tolvik.exe, jwc.exe and the helper programs)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BIN=${1:?usage: run_all.sh BIN_DIR}
start=$SECONDS
"$HERE/check_imports.sh" "$BIN"
t0=$SECONDS
"$HERE/jwc_golden.sh" "$BIN"
echo "=== wine: jwc.exe golden cases in $((SECONDS - t0)) s"
t0=$SECONDS
"$HERE/jwc_locked.sh" "$BIN"
echo "=== wine: jwc.exe saving over a held file in $((SECONDS - t0)) s"
t0=$SECONDS
"$HERE/tolvik_e2e.sh" "$BIN"
echo "=== wine: tolvik.exe scenarios in $((SECONDS - t0)) s"
t0=$SECONDS
"$HERE/tolvik_draw_e2e.sh" "$BIN"
echo "=== wine: tolvik-draw.exe scenarios in $((SECONDS - t0)) s"
echo "=== wine: all passed in $((SECONDS - start)) s"
