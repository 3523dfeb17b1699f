# shellcheck shell=bash
# Shared set-up of the Wine end-to-end tests; sourced by the test scripts, not run.
#
# wine_setup starts a private X server (Xvfb) on a free display, prepares a Wine prefix that is
# cached between runs (created with a cold wineboot the first time), a ja_JP.UTF-8 locale so
# that Wine's ANSI code page is 932, and a persistent wineserver so the clipboard outlives the
# programs that fill it. wine_teardown (run from an EXIT trap) stops what wine_setup started.
# Every step that can hang is bounded by a timeout.
#
# Environment knobs:
#   TOLVIK_WINE_CACHE  folder for the cached prefix and locale (default: ~/.cache/tolvik-wine)
#   TOLVIK_WINE_KEEP   set to 1 to keep each test's work folder for inspection

set -o pipefail

WINE_BOOT_TIMEOUT=${WINE_BOOT_TIMEOUT:-240}
WINE_STEP_TIMEOUT=${WINE_STEP_TIMEOUT:-60}

log() { printf '[wine %s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }
fail() {
  log "FAIL: $*"
  exit 1
}

# Runs a command under a timeout, without our lock descriptor and with no input (CI has none).
bounded() {
  local seconds=$1
  shift
  timeout -k 5 "$seconds" "$@" 9>&- </dev/null
}

require_tools() {
  local t missing=()
  for t in wine wineserver wineboot Xvfb xdotool timeout python3 "$@"; do
    command -v "$t" >/dev/null 2>&1 || missing+=("$t")
  done
  [ ${#missing[@]} -eq 0 ] || fail "missing tools: ${missing[*]} (scripts/install-deps.sh installs them)"
}

# Wine takes its ANSI code page from the locale: ja_JP.UTF-8 gives 932. A fresh Debian has
# only C.UTF-8 and root may not be at hand, so the locale is compiled into the cache folder
# and found through LOCPATH instead of touching the system's locale archive. Only Wine gets the
# locale (WINE_LOCALE, for env); the scripts' own tools keep theirs.
ensure_ja_locale() {
  if locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
    WINE_LOCALE=(LC_ALL=ja_JP.UTF-8)
    return
  fi
  local dir=$WINE_CACHE/locale
  if [ ! -f "$dir/ja_JP.UTF-8/LC_CTYPE" ]; then
    command -v localedef >/dev/null || fail "localedef missing (package locales)"
    [ -f /usr/share/i18n/locales/ja_JP ] || fail "no ja_JP locale source (package locales)"
    log "compiling the ja_JP.UTF-8 locale into $dir"
    mkdir -p "$dir"
    # localedef exits 1 for mere warnings; the files it wrote decide.
    localedef -i ja_JP -f UTF-8 "$dir/ja_JP.UTF-8" >/dev/null 2>&1 || true
    [ -f "$dir/ja_JP.UTF-8/LC_CTYPE" ] || fail "localedef could not build ja_JP.UTF-8"
  fi
  WINE_LOCALE=(LOCPATH="$dir" LC_ALL=ja_JP.UTF-8)
}

# Xvfb picks a free display itself (-displayfd) and reports it once it accepts clients.
start_xvfb() {
  local fdfile=$WORK/xvfb.display
  : >"$fdfile"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fdfile" \
    </dev/null >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local _
  for _ in $(seq 1 100); do
    if [ -s "$fdfile" ]; then
      DISPLAY=":$(tr -d '\n' <"$fdfile")"
      export DISPLAY
      log "Xvfb on $DISPLAY (pid $XVFB_PID)"
      return
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  cat "$WORK/xvfb.log" >&2
  fail "Xvfb did not start"
}

# Settings of the test prefix, applied once after the cold boot; raise PREFIX_VERSION when
# they change so cached prefixes are rebuilt.
PREFIX_VERSION=2
prefix_settings() {
  cat <<'EOF'
Windows Registry Editor Version 5.00

; There is no window manager on Xvfb: Wine draws the frame and caption itself, so the window
; (and the screenshot) looks as it does on Windows and its outer position is the X window's.
[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Decorated"="N"

; The Japanese UI fonts Windows links Tahoma with are not free; IPA fonts stand in for them.
[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"MS UI Gothic"="IPAPGothic"
"MS Gothic"="IPAGothic"
"ＭＳ ゴシック"="IPAGothic"
"MS PGothic"="IPAPGothic"
"ＭＳ Ｐゴシック"="IPAPGothic"
EOF
}

# Creates the cached prefix on first use; a prefix whose set-up did not finish is rebuilt.
prepare_prefix() {
  export WINEPREFIX=$WINE_CACHE/prefix
  if [ "$(cat "$WINEPREFIX/.tolvik-ready" 2>/dev/null)" = "$PREFIX_VERSION" ]; then return; fi
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINE_CACHE"
  log "cold wineboot into $WINEPREFIX"
  local t0=$SECONDS
  bounded "$WINE_BOOT_TIMEOUT" env "${WINE_LOCALE[@]}" wineboot -i >"$WORK/wineboot.log" 2>&1 ||
    { cat "$WORK/wineboot.log" >&2; fail "wineboot failed or timed out"; }
  prefix_settings | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16 >"$WORK/settings.reg"
  run_wine regedit /S "$(winpath "$WORK/settings.reg")" >/dev/null 2>&1 ||
    fail "could not configure the prefix"
  bounded "$WINE_BOOT_TIMEOUT" wineserver -w || fail "wineserver did not settle after wineboot"
  log "prefix ready after $((SECONDS - t0)) s"
  echo "$PREFIX_VERSION" >"$WINEPREFIX/.tolvik-ready"
}

wine_setup() {
  require_tools "$@"
  WINE_CACHE=${TOLVIK_WINE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tolvik-wine}
  mkdir -p "$WINE_CACHE"
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/tolvik-wine.XXXXXX")
  export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
  trap wine_teardown EXIT
  ensure_ja_locale
  start_xvfb
  # One prefix, one test at a time: the clipboard and the server are shared.
  exec 9>"$WINE_CACHE/lock"
  flock -w 600 9 || fail "the Wine prefix stayed locked"
  prepare_prefix
  # A server left behind by a test that was killed would still talk to a dead X display.
  bounded 20 wineserver -k >/dev/null 2>&1 || true
  bounded "$WINE_STEP_TIMEOUT" wineserver -p || fail "wineserver -p failed"
}

wine_teardown() {
  local rc=$?
  if [ -n "${WINEPREFIX:-}" ]; then
    bounded 20 wineserver -k >/dev/null 2>&1 || true
  fi
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "${WORK:-}" ]; then
    if [ "${TOLVIK_WINE_KEEP:-0}" = 1 ] || [ $rc -ne 0 ]; then
      log "work folder kept: $WORK"
    else
      rm -rf "$WORK"
    fi
  fi
  exit $rc
}

# The Windows path of a Linux path (Wine maps / to Z:).
winpath() { printf 'Z:%s' "$(readlink -f "$1" | tr / '\\')"; }

run_wine() { bounded "$WINE_STEP_TIMEOUT" env "${WINE_LOCALE[@]}" wine "$@"; }

# Checks that Wine really gives the ANSI code page 932 (the CP932 test inputs depend on it).
check_acp() {
  local helper=$1 out
  out=$(run_wine "$helper" acp | tr -d '\r') || fail "clipboard_dump acp failed"
  [ "$out" = "acp=932" ] || fail "ANSI code page is '$out', expected acp=932 (${WINE_LOCALE[*]})"
  log "GetACP() = 932"
}

# Another program holding a file open: hold_file.exe (HOLD_EXE) opens FILE for reading, shared
# with nobody (exclusive) or with readers only (share-read), so it cannot be written, renamed
# or deleted. hold_start returns once the handle is held; hold_release lets go and checks the
# helper ended well. One hold at a time; a test that fails leaves it to wineserver -k.
hold_start() {
  local file=$1 mode=$2 deadline=$((SECONDS + 30))
  HOLD_TAG=$WORK/hold.$((++HOLD_COUNT))
  rm -f "$HOLD_TAG.ready" "$HOLD_TAG.release"
  bounded "$WINE_STEP_TIMEOUT" env "${WINE_LOCALE[@]}" wine "${HOLD_EXE:?}" "$(winpath "$file")" \
    "$(winpath "$HOLD_TAG.ready")" "$(winpath "$HOLD_TAG.release")" "$mode" \
    >"$HOLD_TAG.log" 2>&1 &
  HOLD_PID=$!
  until [ -f "$HOLD_TAG.ready" ]; do
    if ! kill -0 "$HOLD_PID" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
      cat "$HOLD_TAG.log" >&2
      fail "hold_file did not take hold of $file"
    fi
    sleep 0.1
  done
  log "holding $(basename "$file") ($mode)"
}

hold_release() {
  local rc=0
  : >"$HOLD_TAG.release"
  wait "$HOLD_PID" || rc=$?
  [ $rc -eq 0 ] || { cat "$HOLD_TAG.log" >&2; fail "hold_file ended with status $rc"; }
}
HOLD_COUNT=0

# The host stand-in (host_standin.exe, HOST_EXE): started before a scenario, stopped after it
# (a failed scenario leaves it to wineserver -k).
host_start() {
  local deadline=$((SECONDS + 30))
  HOST_TAG=$WORK/host.$((++HOST_COUNT))
  (exec timeout -k 5 900 env "${WINE_LOCALE[@]}" wine "${HOST_EXE:?}" \
    "$(winpath "$WORK")\\$(basename "$HOST_TAG").ready" \
    "$(winpath "$WORK")\\$(basename "$HOST_TAG").release" 9>&- </dev/null >"$HOST_TAG.log" 2>&1) &
  HOST_PID=$!
  until [ -f "$HOST_TAG.ready" ]; do
    if ! kill -0 "$HOST_PID" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
      cat "$HOST_TAG.log" >&2
      fail "the host stand-in did not start"
    fi
    sleep 0.1
  done
}
host_stop() {
  local rc=0
  : >"$HOST_TAG.release"
  wait "$HOST_PID" || rc=$?
  [ $rc -eq 0 ] || { cat "$HOST_TAG.log" >&2; fail "the host stand-in ended with status $rc"; }
}
HOST_COUNT=0

# Saves a picture of window WIN to OUT once the window has finished painting: captures are
# taken until two in a row are identical, within a deadline (a loaded machine paints slowly).
capture_window() {
  local win=$1 out=$2 X Y WIDTH HEIGHT prev="$out.prev.png" deadline=$((SECONDS + 20))
  command -v import >/dev/null || fail "ImageMagick's import is missing"
  eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  rm -f "$prev"
  while :; do
    bounded 20 import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out" ||
      fail "import failed"
    if [ -f "$prev" ] && cmp -s "$prev" "$out"; then break; fi
    [ $SECONDS -lt $deadline ] || fail "the window did not settle for a screenshot"
    cp "$out" "$prev"
    sleep 0.2
  done
  rm -f "$prev"
  log "screenshot ${WIDTH}x${HEIGHT} at $X,$Y saved to $out"
}

# The text of the control that has the focus in a tool's window must be $1 (needs $BIN with
# tolvik_probe.exe).
focus_is() {
  local got
  got=$(run_wine "$BIN/tolvik_probe.exe" focus | tr -d '\r')
  [ "$got" = "$1" ] || fail "focus on '$got', expected '$1'"
}

# Waits until the focused control's text starts with $1 (keys reach Wine asynchronously).
wait_focus() {
  local want=$1 got="" deadline=$((SECONDS + 10))
  while [ $SECONDS -lt $deadline ]; do
    got=$(run_wine "$BIN/tolvik_probe.exe" focus | tr -d '\r') || true
    case $got in "$want"*) return 0 ;; esac
    sleep 0.1
  done
  fail "focus on '${got:0:60}', expected '$want'"
}

click_at() {
  bounded 10 xdotool mousemove "$1" "$2" || fail "mousemove to $1,$2 failed"
  bounded 10 xdotool click 1 || fail "click at $1,$2 failed"
}
