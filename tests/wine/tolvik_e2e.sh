#!/usr/bin/env bash
# End-to-end tests of tolvik.exe under Wine: the real window on Xvfb, driven with xdotool.
# Each scenario copies tolvik.exe into a fresh tool folder with an exchange file, runs it, and
# checks byte for byte the clipboard (read inside Wine by clipboard_dump.exe), the exchange
# file and the settings file.
#
#   tolvik_e2e.sh BIN_DIR [SCENARIO ...]     (default: every scenario)
#   tolvik_e2e.sh BIN_DIR screenshot OUT.png (saves a picture of the window, then cancels)
#
# BIN_DIR holds tolvik.exe and clipboard_dump.exe.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$HERE/lib.sh"

BIN=$(readlink -f "${1:?usage: tolvik_e2e.sh BIN_DIR [SCENARIO ...]}")
shift
ALL_SCENARIOS=(ok_cp932 ok_utf8 quoted escape alt_f4 moved)
SCENARIOS=("${@:-${ALL_SCENARIOS[@]}}")
[ -f "$BIN/tolvik.exe" ] || fail "no $BIN/tolvik.exe"
[ -f "$BIN/clipboard_dump.exe" ] || fail "no $BIN/clipboard_dump.exe"

TITLE_RE='^Tolvik'
TITLE='Tolvik－表作成'
MESSAGE='表計算ソフト等で[貼り付け]を行って下さい'
MARKER='clipboard marker: left alone'

# --- inputs and expected bytes ------------------------------------------------------------

# A table as the host writes it: header, current attributes, "#", then lines and texts.
# Grid: y = 30, 20, 10, 0 (plus 20.05, merged into 20) and x = 0, 50, 100; "備考" lies right of
# the table, the text of one ideographic space is blank, so rows: 品名|数量, りんご|3個①～－.
exchange_text() {
  cat <<'EOF'
hq
file=C:\jww\見積表.jww
hk
hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1
hcw 0 2 2.5 3 4 5 6 7 8 10
hch 0 2 2.5 3 4 5 6 7 8 10
hcd 0 0 0 0 0 0 0 0 0 0
hcc 0 1 1 1 1 1 1 1 1 1
hn -10 -10 130 40
lg0
ly0
lc1
lt1
cn3
cn"$ＭＳ ゴシック
#
 0 30 100 30
 0 20 100 20
 0 10 100 10
 0 0 100 0
 0 20.05 100 20.05
 0 0 0 30
 50 0 50 30
 100 0 100 30
ch 2 22 8 0 "品名
ch 52 22 8 0 "数量
ch 2 12 12 0 "りんご
ch 52 12 2 0 "3
ch 60 12 2 0 "個①～－
ch 120 12 8 0 "備考
ch 2 2 4 0 "　
EOF
}
CLIP_PLAIN=$'品名\t数量\t\r\nりんご\t3個①～－\t\r\n'
CLIP_QUOTED=$'"品名"\t"数量"\t\r\n"りんご"\t"3個①～－"\t\r\n'
# The same table with a character CP932 cannot hold (a supplementary-plane kanji): only the
# UTF-8 file carries it, and the clipboard must get it as a surrogate pair.
CLIP_UTF8=$'品名\t数量\t\r\nりんご𠮷\t3個①～－\t\r\n'

crlf() { sed 's/$/\r/'; }
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE; }

write_cp932_input() { exchange_text | crlf | iconv -f UTF-8 -t CP932 >"$1"; }
write_utf8_input() {
  { printf '\xEF\xBB\xBF'; exchange_text | sed 's/"りんご$/"りんご𠮷/' | crlf; } >"$1"
}
expect_reply_cp932() { printf 'h#%s\r\n' "$MESSAGE" | iconv -f UTF-8 -t CP932 >"$1"; }
expect_reply_utf8() { printf '\xEF\xBB\xBFh#%s\r\n' "$MESSAGE" >"$1"; }
expect_dat() { printf '\xEF\xBB\xBF%s\r\n%s\r\n%s\r\n' "$1" "$2" "$3" >"$4"; }

# --- driving the window -------------------------------------------------------------------

# A fresh tool folder holding only tolvik.exe; what the checks write goes beside it
# ("$dir.*"), so the folder shows exactly what the tool left.
new_tool_dir() {
  local dir=$WORK/$1
  mkdir -p "$dir"
  cp "$BIN/tolvik.exe" "$dir/"
  printf '%s' "$dir"
}

start_tolvik() {
  local dir=$1
  (cd "$dir" && exec timeout -k 5 "$WINE_STEP_TIMEOUT" env "${WINE_LOCALE[@]}" wine "$dir/tolvik.exe" 9>&- \
    >"$dir.wine.log" 2>&1) &
  TOLVIK_PID=$!
  MAIN_WIN=$(wait_window "") || fail "the window did not appear"
  log "window $MAIN_WIN: $(xdotool getwindowname "$MAIN_WIN")"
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

# Waits for tolvik.exe to end; its status must be 0 whichever way the window closed.
wait_exit() {
  local rc=0
  wait "$TOLVIK_PID" || rc=$?
  [ $rc -eq 0 ] || { cat "$1/wine.log" >&2; fail "tolvik.exe ended with status $rc"; }
}

# The completion message: a second window with the application title; Enter dismisses it.
dismiss_message() {
  local box
  box=$(wait_window "$MAIN_WIN") || fail "no completion message box"
  [ "$(xdotool getwindowname "$box")" = "$TITLE" ] || fail "message box title is wrong"
  log "message box $box: $(xdotool getwindowname "$box")"
  keys "$box" Return
}

# --- checks -------------------------------------------------------------------------------

same_bytes() {
  local what=$1 got=$2 want=$3
  if ! cmp -s "$got" "$want"; then
    log "$what differs"
    log "  got:      $(od -An -tx1 "$got" 2>/dev/null | tr -s ' \n' ' ' | cut -c1-300)"
    log "  expected: $(od -An -tx1 "$want" | tr -s ' \n' ' ' | cut -c1-300)"
    fail "$what"
  fi
}

clipboard_is() {
  local dir=$1 text=$2
  rm -f "$WORK/clip.bin"
  run_wine "$BIN/clipboard_dump.exe" get "$(winpath "$WORK")\\clip.bin" ||
    fail "no text on the clipboard"
  utf16 "$text" >"$dir.clip.expected"
  same_bytes "clipboard (UTF-16LE)" "$WORK/clip.bin" "$dir.clip.expected"
}

# No temporary file may be left beside the ones the tool owns.
only_tool_files() {
  local listing
  listing=$(ls -A "$1" | tr '\n' ' ')
  [ "$listing" = "JWC_TEMP.TXT tolvik.dat tolvik.exe " ] || fail "tool folder holds: $listing"
}

seed_clipboard() { run_wine "$BIN/clipboard_dump.exe" set "$MARKER" || fail "cannot seed the clipboard"; }

# --- scenarios ----------------------------------------------------------------------------

# Enter right after start (focus on the check box) is OK.
scenario_ok_cp932() {
  local dir
  dir=$(new_tool_dir ok_cp932)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tolvik "$dir"
  keys "$MAIN_WIN" Return
  dismiss_message
  wait_exit "$dir"
  clipboard_is "$dir" "$CLIP_PLAIN"
  expect_reply_cp932 "$dir.reply.expected"
  same_bytes "JWC_TEMP.TXT" "$dir/JWC_TEMP.TXT" "$dir.reply.expected"
  expect_dat 50 50 0 "$dir.dat.expected"
  same_bytes "tolvik.dat" "$dir/tolvik.dat" "$dir.dat.expected"
  only_tool_files "$dir"
}

scenario_ok_utf8() {
  local dir
  dir=$(new_tool_dir ok_utf8)
  write_utf8_input "$dir/JWC_TEMP.TXT"
  start_tolvik "$dir"
  keys "$MAIN_WIN" Return
  dismiss_message
  wait_exit "$dir"
  clipboard_is "$dir" "$CLIP_UTF8"
  expect_reply_utf8 "$dir.reply.expected"
  same_bytes "JWC_TEMP.TXT" "$dir/JWC_TEMP.TXT" "$dir.reply.expected"
  expect_dat 50 50 0 "$dir.dat.expected"
  same_bytes "tolvik.dat" "$dir/tolvik.dat" "$dir.dat.expected"
  only_tool_files "$dir"
}

# Space ticks the option, Enter is still OK: quoted cells, the tick saved.
scenario_quoted() {
  local dir
  dir=$(new_tool_dir quoted)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tolvik "$dir"
  keys "$MAIN_WIN" space Return
  dismiss_message
  wait_exit "$dir"
  clipboard_is "$dir" "$CLIP_QUOTED"
  expect_reply_cp932 "$dir.reply.expected"
  same_bytes "JWC_TEMP.TXT" "$dir/JWC_TEMP.TXT" "$dir.reply.expected"
  expect_dat 50 50 1 "$dir.dat.expected"
  same_bytes "tolvik.dat" "$dir/tolvik.dat" "$dir.dat.expected"
  only_tool_files "$dir"
}

# Closing without OK after ticking the option: nothing is touched, the tick is not saved.
cancel_scenario() {
  local name=$1
  shift
  local dir
  dir=$(new_tool_dir "$name")
  write_cp932_input "$dir/JWC_TEMP.TXT"
  cp "$dir/JWC_TEMP.TXT" "$dir.input.copy"
  expect_dat 120 80 0 "$dir/tolvik.dat"
  cp "$dir/tolvik.dat" "$dir.dat.copy"
  seed_clipboard
  start_tolvik "$dir"
  keys "$MAIN_WIN" space "$@"
  wait_exit "$dir"
  clipboard_is "$dir" "$MARKER"
  same_bytes "JWC_TEMP.TXT (untouched)" "$dir/JWC_TEMP.TXT" "$dir.input.copy"
  same_bytes "tolvik.dat (untouched)" "$dir/tolvik.dat" "$dir.dat.copy"
  only_tool_files "$dir"
}
scenario_escape() { cancel_scenario escape Escape; }
scenario_alt_f4() { cancel_scenario alt_f4 alt+F4; }

# A window moved before OK stores its new place; the next run opens there.
scenario_moved() {
  local dir geometry
  dir=$(new_tool_dir moved)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tolvik "$dir"
  bounded 10 xdotool windowmove --sync "$MAIN_WIN" 310 205 || fail "windowmove failed"
  sleep 0.3
  keys "$MAIN_WIN" Return
  dismiss_message
  wait_exit "$dir"
  expect_dat 310 205 0 "$dir.dat.expected"
  same_bytes "tolvik.dat after a move" "$dir/tolvik.dat" "$dir.dat.expected"

  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tolvik "$dir"
  geometry=$(xdotool getwindowgeometry "$MAIN_WIN" | sed -n 's/ *Position: \([-0-9]*,[-0-9]*\).*/\1/p')
  [ "$geometry" = "310,205" ] || fail "next run opened at $geometry, expected 310,205"
  keys "$MAIN_WIN" Escape
  wait_exit "$dir"
}

# Not a test: a picture of the window for the documentation and for a look at the layout.
screenshot() {
  local out=$1 dir
  command -v import >/dev/null || fail "ImageMagick's import is missing"
  dir=$(new_tool_dir screenshot)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tolvik "$dir"
  focus "$MAIN_WIN"
  sleep 1
  local x y w h
  eval "$(xdotool getwindowgeometry --shell "$MAIN_WIN" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  x=$X y=$Y w=$WIDTH h=$HEIGHT
  bounded 20 import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out" ||
    fail "import failed"
  log "screenshot ${w}x${h} at $x,$y saved to $out"
  keys "$MAIN_WIN" Escape
  wait_exit "$dir"
}

# --- main ---------------------------------------------------------------------------------

wine_setup iconv cmp
check_acp "$BIN/clipboard_dump.exe"
if [ "${SCENARIOS[0]}" = screenshot ]; then
  screenshot "$(readlink -f "${SCENARIOS[1]:?screenshot needs an output file}")"
  exit 0
fi
for s in "${SCENARIOS[@]}"; do
  t0=$SECONDS
  log "scenario $s"
  "scenario_$s"
  log "scenario $s passed ($((SECONDS - t0)) s)"
done
