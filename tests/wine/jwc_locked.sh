#!/usr/bin/env bash
# `jwc call` saving over an exchange file that another program holds open, under Wine: the
# temporary file cannot be renamed over it and it cannot be deleted either, so the save fails
# (exit 1), the file keeps its bytes and no temporary file is left beside it. Once the other
# program lets go, the same call writes what it writes into a free folder.
#
#   jwc_locked.sh BIN_DIR     (BIN_DIR: jwc.exe and hold_file.exe)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/wine/lib.sh
. "$HERE/lib.sh"

BIN=$(readlink -f "${1:?usage: jwc_locked.sh BIN_DIR}")
for exe in jwc hold_file; do
  [ -f "$BIN/$exe.exe" ] || fail "no $BIN/$exe.exe"
done
HOLD_EXE=$BIN/hold_file.exe

wine_setup cmp

# A few calls that give the file some lines of ours to write.
cat >"$WORK/script.txt" <<'EOF'
S_Comment "locked target
S_Line 0 0 10 10
EOF

# Runs `jwc call - OUT` with the script, its output going to LOG; returns jwc's status.
jwc_call() {
  timeout -k 5 "$WINE_STEP_TIMEOUT" env "${WINE_LOCALE[@]}" wine "$BIN/jwc.exe" call - \
    "$(winpath "$1")" <"$WORK/script.txt" 9>&- >"$2" 2>&1
}

folder_holds_only() {
  local listing
  listing=$(ls -A "$(dirname "$1")" | tr '\n' ' ')
  [ "$listing" = "$(basename "$1") " ] || fail "folder holds: $listing"
}

# What the call writes when nothing is in its way.
mkdir -p "$WORK/free"
jwc_call "$WORK/free/OUT.TXT" "$WORK/free.log" || { cat "$WORK/free.log" >&2; fail "jwc call failed"; }
[ -s "$WORK/free/OUT.TXT" ] || fail "jwc call wrote nothing"

for mode in exclusive share-read; do
  t0=$SECONDS
  dir=$WORK/$mode
  mkdir -p "$dir"
  # Input as the host leaves it: after a failed save it must still hold exactly this.
  printf 'hq\r\nhs 1 1 1\r\n#\r\n 0 0 5 5\r\n' >"$dir/OUT.TXT"
  cp "$dir/OUT.TXT" "$WORK/$mode.copy"
  hold_start "$dir/OUT.TXT" "$mode"
  rc=0
  jwc_call "$dir/OUT.TXT" "$WORK/$mode.log" || rc=$?
  [ $rc -eq 1 ] || { cat "$WORK/$mode.log" >&2; fail "$mode: jwc call ended $rc, expected 1"; }
  cmp -s "$dir/OUT.TXT" "$WORK/$mode.copy" || fail "$mode: the held file was changed"
  folder_holds_only "$dir/OUT.TXT"
  hold_release

  jwc_call "$dir/OUT.TXT" "$WORK/$mode.after.log" ||
    { cat "$WORK/$mode.after.log" >&2; fail "$mode: jwc call after release failed"; }
  cmp -s "$dir/OUT.TXT" "$WORK/free/OUT.TXT" || fail "$mode: after release the file differs"
  folder_holds_only "$dir/OUT.TXT"
  log "$mode hold: save failed and left the file as it was; saved after release ($((SECONDS - t0)) s)"
done
