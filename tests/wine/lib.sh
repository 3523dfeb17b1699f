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

# --- helpers that signal when they are ready (ready_signal.h) ------------------------------

# helper_start VAR LIMIT WHAT EXE [ARG ...] starts EXE under Wine for at most LIMIT seconds and
# returns once it has created its ready file; among the ARGs, @READY and @RELEASE stand for the
# Windows paths of that helper's ready and release files. VAR names it for helper_end (which
# reads VAR_TAG and VAR_PID); WHAT is the failure when it is not ready within 30 s.
helper_start() {
  local var=$1 limit=$2 what=$3 exe=$4 arg tag pid deadline=$((SECONDS + 30)) args=()
  shift 4
  tag=$WORK/${var,,}.$((++HELPER_COUNT))
  rm -f "$tag.ready" "$tag.release"
  for arg in "$@"; do
    case $arg in
      @READY) args+=("$(winpath "$tag.ready")") ;;
      @RELEASE) args+=("$(winpath "$tag.release")") ;;
      *) args+=("$arg") ;;
    esac
  done
  bounded "$limit" env "${WINE_LOCALE[@]}" wine "$exe" "${args[@]}" >"$tag.log" 2>&1 &
  pid=$!
  printf -v "${var}_TAG" '%s' "$tag"
  printf -v "${var}_PID" '%s' "$pid"
  until [ -f "$tag.ready" ]; do
    if ! kill -0 "$pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
      cat "$tag.log" >&2
      fail "$what"
    fi
    sleep 0.05
  done
}
HELPER_COUNT=0

# helper_end VAR NAME [release] waits for the helper VAR to end (after creating its release file,
# with release) and checks that it ended well. A test that fails leaves it to wineserver -k.
helper_end() {
  local tag_var=${1}_TAG pid_var=${1}_PID name=$2 rc=0
  [ "${3:-}" != release ] || : >"${!tag_var}.release"
  wait "${!pid_var}" || rc=$?
  [ $rc -eq 0 ] || { cat "${!tag_var}.log" >&2; fail "$name ended with status $rc"; }
}

# Another program holding a file open: hold_file.exe (HOLD_EXE) opens FILE for reading, shared
# with nobody (exclusive) or with readers only (share-read), so it cannot be written, renamed
# or deleted, until hold_release.
hold_start() {
  helper_start HOLD "$WINE_STEP_TIMEOUT" "hold_file did not take hold of $1" "${HOLD_EXE:?}" \
    "$(winpath "$1")" @READY @RELEASE "$2"
  log "holding $(basename "$1") ($2)"
}
hold_release() { helper_end HOLD hold_file release; }

# The host stand-in (host_standin.exe, HOST_EXE): started before a scenario, stopped after it.
host_start() {
  helper_start HOST 900 "the host stand-in did not start" "${HOST_EXE:?}" @READY @RELEASE
}
host_stop() { helper_end HOST "the host stand-in" release; }

# Another program holding the clipboard open for $1 seconds (hold_clipboard.exe); returns once
# it is held. clipboard_hold_end waits for the helper to let go.
clipboard_hold_start() {
  helper_start CLIP_HOLD "$WINE_STEP_TIMEOUT" "hold_clipboard did not take hold of the clipboard" \
    "$BIN/hold_clipboard.exe" "$1" @READY
  log "clipboard held for $1 s"
}
clipboard_hold_end() { helper_end CLIP_HOLD hold_clipboard; }

# Saves a picture of window WIN to OUT once the window has finished painting: captures are
# taken until two in a row are identical, within a deadline (a loaded machine paints slowly).
capture_window() {
  local win=$1 out=$2 X Y WIDTH HEIGHT prev deadline=$((SECONDS + 20))
  prev=$out.prev.png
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

# Each step "KEY:TEXT" presses KEY, then waits for the focus to reach the control whose text
# starts with TEXT.
focus_steps() {
  local step
  for step in "$@"; do
    bounded 10 xdotool key "${step%%:*}"
    wait_focus "${step#*:}"
  done
}

# Every text of the tool's window fits its control at the control's font (tolvik_probe fit,
# report in OUT). Each further argument must be one of the texts measured, so that the state
# meant is the one measured: the probe is asked again until they all show, within a deadline.
texts_fit() {
  local out=$1 rc want missing deadline=$((SECONDS + 20))
  shift
  while :; do
    rc=0
    run_wine "$BIN/tolvik_probe.exe" fit >"$out.raw" 2>&1 || rc=$?
    tr -d '\r' <"$out.raw" >"$out"
    missing=""
    for want in "$@"; do
      grep -qF -- " $want" "$out" || missing=$want
    done
    if [ -z "$missing" ] || [ $SECONDS -ge $deadline ]; then break; fi
    sleep 0.3
  done
  cat "$out" >&2
  [ $rc -eq 0 ] || fail "tolvik_probe fit: a text is wider than its control (status $rc)"
  [ -z "$missing" ] || fail "the window does not show '$missing'"
}

click_at() {
  bounded 10 xdotool mousemove "$1" "$2" || fail "mousemove to $1,$2 failed"
  bounded 10 xdotool click 1 || fail "click at $1,$2 failed"
}

# --- the tool under test --------------------------------------------------------------------
# A suite sets ALL_SCENARIOS, TOOL_EXE (the program under test) and SUITE_HELPERS, defines
# scenario_NAME for each scenario, write_cp932_input FILE (the host's exchange file) and
# screenshot_setup DIR (what the window shows in the picture), then calls suite_args "$@" and
# run_suite.

TITLE_RE='^Tolvik'

# --list prints the scenario names; otherwise BIN_DIR, then the scenarios to run (default all).
suite_args() {
  if [ "${1:-}" = --list ]; then
    echo "${ALL_SCENARIOS[*]}"
    exit 0
  fi
  BIN=$(readlink -f "${1:?usage: $(basename "$0") BIN_DIR [SCENARIO ...] | BIN_DIR screenshot OUT.png | --list}")
  shift
  SCENARIOS=("${@:-${ALL_SCENARIOS[@]}}")
  local exe
  for exe in "$TOOL_EXE" "${SUITE_HELPERS[@]/%/.exe}"; do
    [ -f "$BIN/$exe" ] || fail "no $BIN/$exe"
  done
  HOST_EXE=$BIN/host_standin.exe
}

# Every scenario runs beside the host stand-in, as the tool always runs while the host is open:
# Wine ends the session's desktop, and its clipboard with it, within seconds after the last
# program on it has exited. "screenshot OUT.png" saves a picture of the window instead.
run_suite() {
  local s t0
  wine_setup iconv cmp
  check_acp "$BIN/clipboard_dump.exe"
  if [ "${SCENARIOS[0]}" = screenshot ]; then
    host_start
    take_screenshot "$(readlink -f "${SCENARIOS[1]:?screenshot needs an output file}")"
    host_stop
    return
  fi
  for s in "${SCENARIOS[@]}"; do
    t0=$SECONDS
    log "scenario $s"
    host_start
    "scenario_$s"
    host_stop
    log "scenario $s passed ($((SECONDS - t0)) s)"
  done
}

# A fresh tool folder holding only the tool; what the checks write goes beside it ("$dir.*"),
# so the folder shows exactly what the tool left.
new_tool_dir() {
  local dir=$WORK/$1
  mkdir -p "$dir"
  cp "$BIN/$TOOL_EXE" "$dir/"
  printf '%s' "$dir"
}

# Starts ARGS under Wine in folder CWD, its output to LOG, without waiting (TOOL_PID).
spawn_tool() {
  local cwd=$1 out=$2
  shift 2
  (cd "$cwd" && exec timeout -k 5 "$WINE_STEP_TIMEOUT" env "${WINE_LOCALE[@]}" wine "$@" \
    9>&- </dev/null >"$out" 2>&1) &
  TOOL_PID=$!
}

# Waits for the tool's window (MAIN_WIN) of the run in DIR.
await_main_window() {
  MAIN_WIN=$(wait_window "") || { cat "$1.wine.log" >&2; fail "the window did not appear"; }
  log "window $MAIN_WIN: $(xdotool getwindowname "$MAIN_WIN")"
}

start_tool() {
  spawn_tool "$1" "$1.wine.log" "$1/$TOOL_EXE"
  await_main_window "$1"
}

# The way the host starts the tool: cmd.exe runs the shipped launcher from another folder; the
# batch file must find the tool beside itself and wait for it.
start_launcher() {
  local bat=${TOOL_EXE%.exe}.bat
  cp "$HERE/../../packaging/$bat" "$1/"
  spawn_tool "$WORK" "$1.wine.log" cmd /c "$(winpath "$1/$bat")"
  await_main_window "$1"
}

# Prints the id of a visible window titled Tolvik... that is not in the list $1.
wait_window() {
  local exclude=" $1 " id deadline=$((SECONDS + 30))
  while [ $SECONDS -lt $deadline ]; do
    for id in $(xdotool search --onlyvisible --name "$TITLE_RE" 2>/dev/null); do
      case $exclude in *" $id "*) ;; *)
        printf '%s' "$id"
        return 0
        ;;
      esac
    done
    sleep 0.2
  done
  return 1
}

# There is no window manager: give the X focus directly, then let Wine catch up.
focus() {
  bounded 10 xdotool windowfocus --sync "$1" || fail "could not focus window $1"
  sleep 0.3
}

keys() {
  focus "$1"
  shift
  bounded 10 xdotool key --delay 80 "$@"
}

# Waits for the tool to end; its status must be 0 whichever way the window closed.
wait_exit() {
  local rc=0
  wait "$TOOL_PID" || rc=$?
  [ $rc -eq 0 ] || { cat "$1.wine.log" >&2; fail "$TOOL_EXE ended with status $rc"; }
}

# Not a test: a picture of the window for the documentation and for a look at the layout.
take_screenshot() {
  local out=$1 dir
  dir=$(new_tool_dir screenshot)
  screenshot_setup "$dir"
  start_tool "$dir"
  focus "$MAIN_WIN"
  capture_window "$MAIN_WIN" "$out"
  keys "$MAIN_WIN" Escape
  wait_exit "$dir"
}

# --- checks ---------------------------------------------------------------------------------

crlf() { sed 's/$/\r/'; }
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE; }

same_bytes() {
  local what=$1 got=$2 want=$3
  if ! cmp -s "$got" "$want"; then
    log "$what differs"
    log "  got:      $(od -An -tx1 "$got" 2>/dev/null | tr -s ' \n' ' ' | cut -c1-400)"
    log "  expected: $(od -An -tx1 "$want" | tr -s ' \n' ' ' | cut -c1-400)"
    fail "$what"
  fi
}

# The tool folder DIR holds exactly LISTING (names sorted, each followed by a space): no
# temporary file may be left beside the ones the tool owns.
tool_files_are() {
  local listing
  listing=$(ls -A "$1" | tr '\n' ' ')
  [ "$listing" = "$2" ] || fail "tool folder holds: $listing"
}

# Places TEXT on the clipboard as CF_UNICODETEXT, as a spreadsheet's copy does.
set_clipboard() {
  utf16 "$1" >"$WORK/range.bin"
  run_wine "$BIN/clipboard_dump.exe" setfile "$(winpath "$WORK/range.bin")" ||
    fail "cannot place the text on the clipboard"
}
clear_clipboard() { run_wine "$BIN/clipboard_dump.exe" clear || fail "cannot empty the clipboard"; }

# The clipboard holds TEXT, byte for byte. Polled until a deadline, never read once: under load
# another program (Wine's clipboard bridge to X) may hold the clipboard for a moment.
clipboard_is() {
  local dir=$1 text=$2 when=${3:-after the tool has exited} deadline=$((SECONDS + 20)) got
  utf16 "$text" >"$dir.clip.expected"
  while :; do
    rm -f "$WORK/clip.bin"
    if run_wine "$BIN/clipboard_dump.exe" get "$(winpath "$WORK")\\clip.bin" 2>"$WORK/clip.err"; then
      got=text
      cmp -s "$WORK/clip.bin" "$dir.clip.expected" && return 0
    else
      got=$(cat "$WORK/clip.err")
    fi
    [ $SECONDS -lt $deadline ] || break
    sleep 0.2
  done
  [ "$got" = text ] || fail "clipboard $when: ${got:-clipboard_dump failed}"
  same_bytes "clipboard $when (UTF-16LE)" "$WORK/clip.bin" "$dir.clip.expected"
}
