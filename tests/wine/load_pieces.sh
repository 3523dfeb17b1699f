#!/usr/bin/env bash
# Loading the exchange file in pieces under Wine (ANSI code page 932): the golden inputs and the
# examples give the same object in every piece size as the whole-file load
# (load_pieces_check.exe).
#
#   load_pieces.sh BIN_DIR    (BIN_DIR: load_pieces_check.exe and clipboard_dump.exe)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
# shellcheck source=tests/wine/lib.sh
. "$HERE/lib.sh"

BIN=$(readlink -f "${1:?usage: load_pieces.sh BIN_DIR}")
for exe in load_pieces_check clipboard_dump; do
  [ -f "$BIN/$exe.exe" ] || fail "no $BIN/$exe.exe"
done

wine_setup
check_acp "$BIN/clipboard_dump.exe"

files=("$ROOT"/examples/JWC_TEMP.TXT "$ROOT"/examples/parts_utf8/JWC_TEMP.TXT "$ROOT"/tests/cases/*/in.txt)
args=()
for f in "${files[@]}"; do args+=("$(winpath "$f")"); done
run_wine "$BIN/load_pieces_check.exe" "${args[@]}" >"$WORK/out.txt" 2>&1 ||
  { tr -d '\r' <"$WORK/out.txt" | head -40 >&2; fail "loads in pieces differ"; }
log "$(tr -d '\r' <"$WORK/out.txt" | tail -1)"
