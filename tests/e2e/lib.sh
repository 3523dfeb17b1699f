# shellcheck shell=bash
# What the Linux end-to-end scripts share, sourced by them: a fresh folder for each run and the
# checks of what it left. A failed check is told with the run under way ($CASE) and sets FAILED,
# and the script goes on to its next check.

# fresh_run NAME PROGRAM TOOL EXCHANGE_FILE DAT_FILE: the run NAME in $DIR, a fresh folder that
# holds PROGRAM copied as TOOL and, when given ("-" for none), the exchange file and TOOL.dat.
fresh_run() {
  CASE=$1
  DIR="$WORK/run_$CASE"
  mkdir -p "$DIR"
  cp "$2" "$DIR/$3"
  [ "$4" = - ] || cp "$4" "$DIR/JWC_TEMP.TXT"
  [ "$5" = - ] || cp "$5" "$DIR/$3.dat"
}

# The text after printf's escapes, in CP932 as the host writes it.
cp932() { printf '%b' "$1" | iconv -f UTF-8 -t CP932; }

fail() {
  echo "FAIL [$CASE]: $*" >&2
  # shellcheck disable=SC2034  # read by the script that sources this
  FAILED=1
}

same() {  # same FILE EXPECTED: FILE holds EXPECTED's bytes; else the start of FILE is shown
  if [ ! -f "$1" ]; then
    fail "$(basename "$1") missing"
  elif ! cmp -s "$1" "$2"; then
    fail "$(basename "$1") differs; got:"
    od -An -c "$1" | head -12 >&2
  fi
}

absent() { [ ! -e "$1" ] || fail "$(basename "$1") should not exist"; }
