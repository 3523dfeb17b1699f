#!/usr/bin/env bash
# Real failures of the two saves, end to end, that stop root too: a full disk (the file size
# limit of `ulimit -f`: writes fail with EFBIG part way through, as on a full disk) and a folder
# where the exchange file or the settings file should be. Each save must leave its target
# replaced, else deleted, else as it was: never a partial file, never a stray temporary file.
# Usage: failures_linux.sh PATH/TO/jwc PATH/TO/tolvik
set -uo pipefail
JWC=${1:?usage: failures_linux.sh JWC TOLVIK}
TOLVIK=${2:?usage: failures_linux.sh JWC TOLVIK}
TIMEOUT=$(command -v timeout)
unset DISPLAY WAYLAND_DISPLAY  # no clipboard program: the export goes to stdout
WORK=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$WORK"' EXIT
FAILED=0
CASE=""
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Runs "$@" with the file size limit at $LIMIT blocks of 512 bytes. SIGXFSZ is ignored, so a
# write past the limit fails (EFBIG) instead of killing the program. Its stdout and stderr go
# through pipes, which the limit does not cover; stderr ends in $WORK/stderr.
limited() {
  local limit=$1
  shift
  "$TIMEOUT" 30 bash -c 'ulimit -f "$0"; trap "" XFSZ; exec "$@"' "$limit" "$@" \
    2> >(cat >>"$WORK/stderr") | cat
  return "${PIPESTATUS[0]}"
}

# Only the listed names may be in folder $1.
only() {
  local dir=$1 f
  shift
  for f in "$dir"/* "$dir"/.[!.]*; do
    [ -e "$f" ] || continue
    case " $* " in
      *" $(basename "$f") "*) ;;
      *) fail "stray file $(basename "$f")" ;;
    esac
  done
}

tool_folder() {  # a copy of tolvik in a fresh folder $DIR
  CASE=$1
  DIR="$WORK/$CASE"
  mkdir -p "$DIR"
  cp "$TOLVIK" "$DIR/tolvik"
}

run_tolvik() {  # OK, then dismiss the message; stdout into $DIR.out (outside the folder)
  printf 'ok\n\n' | limited "$@" >"$DIR.out"
  local rc=${PIPESTATUS[1]}
  [ $rc -eq 0 ] || fail "tolvik exit status $rc"
}

TABLE=$'\xef\xbb\xbf0 10 20 10\r\n0 0 20 0\r\n0 10 0 0\r\n20 10 20 0\r\nch 1 1 5 0 "A\r\n'
DAT_OLD=$'\xef\xbb\xbf-1200\r\n300\r\n1\r\n'

# 1. jwc call with the disk full after 512 bytes: the command list is cut short on the disk.
CASE=jwc_disk_full
DIR="$WORK/$CASE"
mkdir -p "$DIR"
printf 'sentinel: the old exchange file\r\n' >"$DIR/OUT.TXT"
for k in $(seq 1 200); do echo "S_Line 0 $k 1000 $k"; done >"$WORK/script.txt"
limited 1 "$JWC" call - "$DIR/OUT.TXT" <"$WORK/script.txt" >"$WORK/jwc.out"
rc=$?
[ $rc -eq 1 ] || fail "jwc exit status $rc, expected 1 (save failed)"
[ ! -e "$DIR/OUT.TXT" ] || fail "OUT.TXT survived: the host would run its own input"
only "$DIR"

# 2. tolvik with the disk full: the export still reaches stdout; both files it would replace are
#    deleted, none is half written.
tool_folder tolvik_disk_full
printf '%s' "$TABLE" >"$DIR/JWC_TEMP.TXT"
printf '%s' "$DAT_OLD" >"$DIR/tolvik.dat"
run_tolvik 0 "$DIR/tolvik"
# The stored settings have the quote option on.
grep -q $'^"A"\t\r$' "$DIR.out" || fail "the clipboard text did not reach stdout"
[ ! -e "$DIR/JWC_TEMP.TXT" ] || fail "JWC_TEMP.TXT survived a failed save"
[ ! -e "$DIR/tolvik.dat" ] || fail "tolvik.dat survived a failed save"
only "$DIR" tolvik

# 3. The exchange file is a folder: nothing is loaded, the answer cannot replace the folder, the
#    folder and its content stay; the settings are saved.
tool_folder tolvik_exchange_is_folder
mkdir "$DIR/JWC_TEMP.TXT"
printf 'kept' >"$DIR/JWC_TEMP.TXT/inside"
run_tolvik 1000 "$DIR/tolvik"
[ -d "$DIR/JWC_TEMP.TXT" ] && [ "$(cat "$DIR/JWC_TEMP.TXT/inside")" = kept ] ||
  fail "the folder named JWC_TEMP.TXT was touched"
[ "$(od -An -tx1 "$DIR/tolvik.dat" | tr -d ' \n')" = efbbbf35300d0a35300d0a300d0a310d0a ] ||
  fail "tolvik.dat not saved with the defaults"
only "$DIR" tolvik JWC_TEMP.TXT tolvik.dat

# 4. The settings file is a folder: the defaults are used, the folder stays, the answer is written.
tool_folder tolvik_settings_is_folder
printf '%s' "$TABLE" >"$DIR/JWC_TEMP.TXT"
mkdir "$DIR/tolvik.dat"
printf 'kept' >"$DIR/tolvik.dat/inside"
run_tolvik 1000 "$DIR/tolvik"
[ -d "$DIR/tolvik.dat" ] && [ "$(cat "$DIR/tolvik.dat/inside")" = kept ] ||
  fail "the folder named tolvik.dat was touched"
grep -q 'h#' "$DIR/JWC_TEMP.TXT" || fail "the answer was not written"
only "$DIR" tolvik JWC_TEMP.TXT tolvik.dat

if [ $FAILED -ne 0 ]; then
  echo "failure end-to-end: FAILED" >&2
  exit 1
fi
echo "failure end-to-end: all runs passed"
