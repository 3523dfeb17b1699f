#!/usr/bin/env bash
# The golden cases of `jwc dump` and `jwc call` (tests/cases/) run against jwc.exe under Wine,
# judged by the same runners as the Linux build: the reader must decode CP932, UTF-8 and
# UTF-16 to the same JSON, and the writer must produce the same bytes, through the Windows
# file, code-page (ANSI code page 932) and atomic-replace calls.
#
#   jwc_golden.sh BIN_DIR [dump|call ...]    (default: both kinds)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
# shellcheck source=tests/wine/lib.sh
. "$HERE/lib.sh"

BIN=$(readlink -f "${1:?usage: jwc_golden.sh BIN_DIR [dump|call ...]}")
shift
KINDS=("$@")
[ ${#KINDS[@]} -gt 0 ] || KINDS=(dump call)
[ -f "$BIN/jwc.exe" ] || fail "no $BIN/jwc.exe"
[ -f "$BIN/clipboard_dump.exe" ] || fail "no $BIN/clipboard_dump.exe"

wine_setup cmake
check_acp "$BIN/clipboard_dump.exe"

# The runners start "jwc"; this one is jwc.exe in Wine. Linux paths reach it unchanged and
# Wine resolves them on drive Z:, which maps the root folder.
JWC=$WORK/jwc
cat >"$JWC" <<WRAPPER
#!/bin/sh
exec timeout -k 5 $WINE_STEP_TIMEOUT env ${WINE_LOCALE[*]} wine "$BIN/jwc.exe" "\$@"
WRAPPER
chmod +x "$JWC"

passed=0
failed=()
run_case() {
  local name=$1
  shift
  if "$@" >"$WORK/$name.log" 2>&1; then
    passed=$((passed + 1))
  else
    failed+=("$name")
    sed 's/^/    /' "$WORK/$name.log" | head -40 >&2
  fi
}

for kind in "${KINDS[@]}"; do
  t0=$SECONDS
  for case_dir in "$ROOT"/tests/cases/*/ "$ROOT"/tests/cases/*/*/; do
    case_dir=${case_dir%/}
    name=${case_dir#"$ROOT"/tests/cases/}
    name=${name//\//.}
    if [ "$kind" = dump ] && [ -f "$case_dir/expected.json" ] && [ ! -f "$case_dir/script.txt" ]; then
      run_case "dump.$name" python3 "$ROOT/tests/support/golden_dump_check.py" "$JWC" case \
        "$case_dir" "$WORK/dump/$name"
    elif [ "$kind" = call ] && [ -f "$case_dir/script.txt" ]; then
      run_case "call.$name" cmake -DJWC="$JWC" -DCASE_DIR="$case_dir" \
        -DWORK_DIR="$WORK/call/$name" -P "$ROOT/tests/support/golden_call_run.cmake"
    fi
  done
  log "jwc.exe $kind cases done in $((SECONDS - t0)) s"
done

log "$passed golden cases passed under Wine"
[ ${#failed[@]} -eq 0 ] || fail "${#failed[@]} failed: ${failed[*]}"
[ $passed -gt 0 ] || fail "no golden cases found"
