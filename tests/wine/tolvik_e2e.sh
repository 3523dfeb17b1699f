#!/usr/bin/env bash
# End-to-end tests of tolvik.exe under Wine: the real window on Xvfb, driven with xdotool.
# Each scenario copies tolvik.exe into a fresh tool folder with an exchange file, runs it, and
# checks byte for byte the clipboard (read inside Wine by clipboard_dump.exe), the exchange
# file and the settings file.
#
#   tolvik_e2e.sh BIN_DIR [SCENARIO ...]     (default: every scenario)
#   tolvik_e2e.sh BIN_DIR screenshot OUT.png (saves a picture of the window, then cancels)
#   tolvik_e2e.sh --list                     (the scenario names)
#
# BIN_DIR holds tolvik.exe and the helpers clipboard_dump.exe, tolvik_probe.exe, hold_file.exe,
# host_standin.exe and hold_clipboard.exe. Every scenario runs beside a stand-in for the host
# (lib.sh run_suite).
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/wine/lib.sh
. "$HERE/lib.sh"

ALL_SCENARIOS=(resources layout keys memo_tab ok_cp932 ok_utf8 quoted alt_y escape alt_f4 alt_n
  focused_cancel moved negative offscreen launcher long_path dat_locked exchange_locked busy_short
  busy_cancel busy_retry fit html html_large html_off memo_mode)
TOOL_EXE=tolvik.exe
SUITE_HELPERS=(clipboard_dump tolvik_probe hold_file host_standin hold_clipboard)
suite_args "$@"
HOLD_EXE=$BIN/hold_file.exe

TITLE='Tolvik－表作成'
MESSAGE='表計算ソフト等で[貼り付け]を行って下さい'
BUSY_MESSAGE='クリップボードが他のプログラムで使用中のため、コピーできませんでした。'
NOT_COPIED='クリップボードにコピーできませんでした'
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
# With the shape box ticked (as it starts) the table is read as drawn: its empty bottom row
# stays. The text "備考" lies beyond the rules' ends and is not in the table either way.
CLIP_TEXT=$'品名\t数量\t\r\nりんご\t3個①～－\t\r\n\t\t\r\n'
CLIP_QUOTED=$'"品名"\t"数量"\t\r\n"りんご"\t"3個①～－"\t\r\n\t\t\r\n'
# The same table with a character CP932 cannot hold (a supplementary-plane kanji): only the
# UTF-8 file carries it, and the clipboard must get it as a surrogate pair.
CLIP_UTF8=$'品名\t数量\t\r\nりんご𠮷\t3個①～－\t\r\n\t\t\r\n'
# Unticked, the plain reading: the rows that hold a text.
CLIP_PLAIN=$'品名\t数量\t\r\nりんご\t3個①～－\t\r\n'

write_cp932_input() { exchange_text | crlf | iconv -f UTF-8 -t CP932 >"$1"; }
write_utf8_input() {
  { printf '\xEF\xBB\xBF'; exchange_text | sed 's/"りんご$/"りんご𠮷/' | crlf; } >"$1"
}
expect_reply_cp932() { printf 'h#%s\r\n' "${2:-$MESSAGE}" | iconv -f UTF-8 -t CP932 >"$1"; }
expect_reply_utf8() { printf '\xEF\xBB\xBFh#%s\r\n' "${2:-$MESSAGE}" >"$1"; }
# A settings file of three lines (as an older Tolvik wrote it: the shape box reads as ticked).
expect_dat() { printf '\xEF\xBB\xBF%s\r\n%s\r\n%s\r\n' "$1" "$2" "$3" >"$4"; }
# As this Tolvik writes it: left, top, quote box, shape box.
expect_dat4() { printf '\xEF\xBB\xBF%s\r\n%s\r\n%s\r\n%s\r\n' "$1" "$2" "$3" "$4" >"$5"; }

# --- driving the window -------------------------------------------------------------------

# The completion message: a second window with the application title; Enter dismisses it.
# With DIR and TEXT the clipboard must hold TEXT while the message is up: the copy comes first.
dismiss_message() {
  local box
  box=$(wait_window "$MAIN_WIN") || fail "no completion message box"
  [ "$(xdotool getwindowname "$box")" = "$TITLE" ] || fail "message box title is wrong"
  log "message box $box: $(xdotool getwindowname "$box")"
  if [ $# -eq 2 ]; then clipboard_is "$1" "$2" "while the message is up"; fi
  keys "$box" Return
}

# --- checks -------------------------------------------------------------------------------

only_tool_files() { tool_files_are "$1" "JWC_TEMP.TXT tolvik.dat tolvik.exe "; }

# The answer to the host in JWC_TEMP.TXT: the completion message, in the input's encoding
# (cp932 or utf8), or MESSAGE.
reply_is() {
  "expect_reply_$2" "$1.reply.expected" "${3:-}"
  same_bytes "JWC_TEMP.TXT" "$1/JWC_TEMP.TXT" "$1.reply.expected"
}

# tolvik.dat holds the window's place LEFT TOP and the tick QUOTED.
dat_is() {
  expect_dat4 "$2" "$3" "$4" "${5:-1}" "$1.dat.expected"
  same_bytes "tolvik.dat" "$1/tolvik.dat" "$1.dat.expected"
}

# KEYS pressed in the window start the export: the completion message comes up with CLIP
# already on the clipboard, Enter dismisses it, the tool ends and CLIP stays.
copy_with() {
  local dir=$1 clip=$2
  shift 2
  keys "$MAIN_WIN" "$@"
  dismiss_message "$dir" "$clip"
  wait_exit "$dir"
  clipboard_is "$dir" "$clip"
}

# The window as it stands, against the designed layout (positions, sizes, texts, styles).
layout_is() {
  local dir=$1 left=$2 top=$3 checked=$4
  run_wine "$BIN/tolvik_probe.exe" layout >"$dir.layout" || fail "tolvik_probe failed"
  python3 "$HERE/check_layout.py" "$HERE/expected_layout.txt" "$dir.layout" "$left" "$top" \
    "$checked" || { cat "$dir.layout" >&2; fail "layout differs from the design"; }
}

# Waits until the window reports the given layout: Wine applies an X move asynchronously, so the
# window may still report its old place right after xdotool returns.
wait_layout() {
  local dir=$1 left=$2 top=$3 checked=$4 i
  for i in $(seq 40); do
    if run_wine "$BIN/tolvik_probe.exe" layout >"$dir.layout" &&
      python3 "$HERE/check_layout.py" "$HERE/expected_layout.txt" "$dir.layout" "$left" "$top" \
        "$checked" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.25
  done
  layout_is "$dir" "$left" "$top" "$checked"
}

# The message box the tool shows, as tolvik_probe reads it (caption, text, button ids); waits
# for one to appear.
message_box_is() {
  local want=$1 got="" deadline=$((SECONDS + 30))
  while [ $SECONDS -lt $deadline ]; do
    got=$(run_wine "$BIN/tolvik_probe.exe" message 2>/dev/null | tr -d '\r') && break
    sleep 0.2
  done
  [ "$got" = "$want" ] || { diff <(echo "$want") <(echo "$got") >&2 || true; fail "message box differs"; }
}

seed_clipboard() { run_wine "$BIN/clipboard_dump.exe" set "$MARKER" || fail "cannot seed the clipboard"; }

# --- scenarios ----------------------------------------------------------------------------

# The version record, the icon and the manifest, as Windows reads them from the executable.
scenario_resources() {
  local got want
  got=$(run_wine "$BIN/tolvik_probe.exe" resources "$(winpath "$BIN/tolvik.exe")" | tr -d '\r') ||
    fail "tolvik_probe resources failed"
  want="fileversion 1.1.0.0
productversion 1.1.0.0
ProductName Tolvik
FileDescription 選択した表図形の表内文字をクリップボードにコピーします
FileVersion 1.1.0.0
ProductVersion 1.1.0.0
OriginalFilename tolvik.exe
icon 16 20 24 32 40 48 64 256
manifest common-controls-6 yes
manifest dpiAware-false yes
manifest activeCodePage no"
  [ "$got" = "$want" ] || { diff <(echo "$want") <(echo "$got") >&2 || true; fail "resources differ"; }
}

# Every control where the design puts it, the status line empty, the counters unset.
scenario_layout() {
  local dir
  dir=$(new_tool_dir layout)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tool "$dir"
  layout_is "$dir" 50 50 0
  keys "$MAIN_WIN" Escape
  wait_exit "$dir"
}

# Focus starts on the quote box; Tab cycles quote box, shape box, OK, Cancel; Shift+Tab goes back.
scenario_keys() {
  local dir
  dir=$(new_tool_dir keys)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tool "$dir"
  focus "$MAIN_WIN"
  focus_is "各項目の前後に二重引用符を付ける"
  focus_steps "Tab:結合セルとセル内の改行を保つ" "Tab:ＯＫ (&Y)" "Tab:キャンセル (&N)" \
    "Tab:各項目の前後に二重引用符を付ける" "shift+Tab:キャンセル (&N)" "shift+Tab:ＯＫ (&Y)" \
    "shift+Tab:結合セルとセル内の改行を保つ"
  keys "$MAIN_WIN" Escape
  wait_exit "$dir"
}

# A click into the explanation memo (to scroll it) must not trap the keyboard: Tab and Shift+Tab
# go on through the cycle, and Escape from the memo still cancels.
scenario_memo_tab() {
  local dir memo_x memo_y
  dir=$(new_tool_dir memo_tab)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  cp "$dir/JWC_TEMP.TXT" "$dir.input.copy"
  start_tool "$dir"
  focus "$MAIN_WIN"
  read -r memo_x memo_y < <(run_wine "$BIN/tolvik_probe.exe" memo | tr -d '\r') ||
    fail "no memo found"
  log "memo centre at $memo_x,$memo_y"
  click_at "$memo_x" "$memo_y"
  wait_focus "※表を図面で見たままに"
  focus_steps "Tab:各項目の前後に二重引用符を付ける" "Tab:結合セルとセル内の改行を保つ" \
    "Tab:ＯＫ (&Y)" "Tab:キャンセル (&N)" "shift+Tab:ＯＫ (&Y)"
  click_at "$memo_x" "$memo_y"
  wait_focus "※表を図面で見たままに"
  bounded 10 xdotool key Escape
  wait_exit "$dir"
  same_bytes "JWC_TEMP.TXT (untouched)" "$dir/JWC_TEMP.TXT" "$dir.input.copy"
}

# A full export from a fresh folder: KEYS in the window, then the clipboard, the answer in the
# input's encoding (ENC), the settings with the tick QUOTED and nothing else in the folder.
ok_scenario() {
  local name=$1 enc=$2 clip=$3 quoted=$4 dir
  shift 4
  dir=$(new_tool_dir "$name")
  "write_${enc}_input" "$dir/JWC_TEMP.TXT"
  start_tool "$dir"
  copy_with "$dir" "$clip" "$@"
  reply_is "$dir" "$enc"
  dat_is "$dir" 50 50 "$quoted"
  only_tool_files "$dir"
}
# Enter right after start (focus on the check box) is OK.
scenario_ok_cp932() { ok_scenario ok_cp932 cp932 "$CLIP_TEXT" 0 Return; }
scenario_ok_utf8() { ok_scenario ok_utf8 utf8 "$CLIP_UTF8" 0 Return; }
# Space ticks the option, Enter is still OK: quoted cells, the tick saved.
scenario_quoted() { ok_scenario quoted cp932 "$CLIP_QUOTED" 1 space Return; }

# The bytes the Linux tolvik writes with --html for the same exchange file (TOLVIK_LINUX: its
# path, given by the test registration).
linux_html() {
  local input=$1 out=$2 dir
  [ -x "${TOLVIK_LINUX:-}" ] || fail "TOLVIK_LINUX does not name the Linux tolvik"
  dir=$WORK/linux_$(basename "$out")
  mkdir -p "$dir"
  cp "$TOLVIK_LINUX" "$dir/tolvik"
  cp "$input" "$dir/JWC_TEMP.TXT"
  printf 'ok\n\n' | env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$dir/tolvik" --html "$out" \
    >/dev/null 2>"$dir.err" || fail "the Linux tolvik failed: $(cat "$dir.err")"
  [ -s "$out" ] || fail "the Linux tolvik wrote no HTML"
}

# The shape box ticked (as it starts): "HTML Format" beside the unchanged text, byte for byte
# what the Linux build writes for the same table; the box's state saved as the fourth line.
scenario_html() {
  local dir
  dir=$(new_tool_dir html)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  linux_html "$dir/JWC_TEMP.TXT" "$WORK/linux.html"
  start_tool "$dir"
  copy_with "$dir" "$CLIP_TEXT" Return
  run_wine "$BIN/clipboard_dump.exe" gethtml "$(winpath "$WORK")\\clip.html" ||
    fail "no HTML Format on the clipboard"
  same_bytes "HTML Format" "$WORK/clip.html" "$WORK/linux.html"
  dat_is "$dir" 50 50 0 1
}

# A table of 300 rows by 40 columns as the host writes it (CP932), each cell with its text:
# a document of megabytes.
write_large_input() {
  python3 - "$1" <<'PY'
import sys
rows, cols, w, h = 300, 40, 30, 8
words = ["基礎工事", "配管 φ50", "六角ボルト M8×30", "第３工区", "1,200", "備考：雨天順延", "A-01"]
out = ["hq", "hk", "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "hch 0 2 2.5 3 4 5 6 7 8 10",
       "lg0", "ly0", "cn\"$ＭＳ ゴシック", "#"]
for r in range(rows + 1):
    out.append(" 0 %g %g %g" % (-h * r, w * cols, -h * r))
for c in range(cols + 1):
    out.append(" %g 0 %g %g" % (w * c, w * c, -h * rows))
for r in range(rows):
    for c in range(cols):
        t = words[(r * 7 + c) % len(words)]
        out.append('ch %g %g %g 0 "%s' % (w * c + 2, -h * (r + 1) + 2, 2.5 * len(t), t))
open(sys.argv[1], "wb").write(("\r\n".join(out) + "\r\n").encode("cp932"))
PY
}

# A large table: the HTML written straight into the clipboard's block arrives byte for byte as
# the Linux build writes it, in a block the document's size and its NUL, no larger.
scenario_html_large() {
  local dir size
  dir=$(new_tool_dir html_large)
  write_large_input "$dir/JWC_TEMP.TXT"
  linux_html "$dir/JWC_TEMP.TXT" "$WORK/linux_large.html"
  start_tool "$dir"
  keys "$MAIN_WIN" Return
  dismiss_message
  wait_exit "$dir"
  run_wine "$BIN/clipboard_dump.exe" gethtml "$(winpath "$WORK")\\clip_large.html" ||
    fail "no HTML Format on the clipboard"
  same_bytes "HTML Format" "$WORK/clip_large.html" "$WORK/linux_large.html"
  size=$(run_wine "$BIN/clipboard_dump.exe" htmlsize | tr -d '\r') || fail "no HTML block size"
  [ "$size" = "size=$(($(stat -c %s "$WORK/linux_large.html") + 1))" ] ||
    fail "HTML block of $size for a document of $(stat -c %s "$WORK/linux_large.html") bytes"
  log "HTML Format of $(stat -c %s "$WORK/linux_large.html") bytes"
}

# The shape box unticked (Tab to it, Space): the text alone, and the fourth line says so; the
# next run starts with the box unticked.
scenario_html_off() {
  local dir
  dir=$(new_tool_dir html_off)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tool "$dir"
  focus "$MAIN_WIN"
  focus_steps "Tab:結合セルとセル内の改行を保つ"
  copy_with "$dir" "$CLIP_PLAIN" space Return
  if run_wine "$BIN/clipboard_dump.exe" gethtml "$(winpath "$WORK")\\clip.html" 2>/dev/null; then
    fail "HTML Format placed with the box unticked"
  fi
  dat_is "$dir" 50 50 0 0
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tool "$dir"
  copy_with "$dir" "$CLIP_PLAIN" Return
  dat_is "$dir" 50 50 0 0
}

# The memo explains the reading the shape box selects, switching each time the box is clicked,
# and every line of both texts fits the memo's width.
memo_is() {
  local dir=$1 first=$2 deadline=$((SECONDS + 10))
  while :; do
    run_wine "$BIN/tolvik_probe.exe" layout >"$dir.layout" 2>/dev/null || true
    grep -qF "ctl Edit panel1 294 44 193 121 1 0 0 $first" "$dir.layout" && return 0
    [ $SECONDS -lt $deadline ] || { cat "$dir.layout" >&2; fail "the memo does not start '$first'"; }
    sleep 0.2
  done
}

scenario_memo_mode() {
  local dir
  dir=$(new_tool_dir memo_mode)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tool "$dir"
  memo_is "$dir" "※表を図面で見たままに\\n　読み取ります。"
  texts_fit "$dir.fit_shape" "※表を図面で見たままに" "　一本の罫線とみなします。"
  focus "$MAIN_WIN"
  focus_steps "Tab:結合セルとセル内の改行を保つ"
  bounded 10 xdotool key space
  memo_is "$dir" "※表範囲外の文字は\\n　対象外となります。"
  texts_fit "$dir.fit_plain" "※表範囲外の文字は" "　「文字列」にしておくと"
  bounded 10 xdotool key space
  memo_is "$dir" "※表を図面で見たままに"
  bounded 10 xdotool key Escape
  wait_exit "$dir"
  [ ! -e "$dir/tolvik.dat" ] || fail "Cancel saved the settings"
}

# The OK button's mnemonic.
scenario_alt_y() {
  local dir
  dir=$(new_tool_dir alt_y)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tool "$dir"
  copy_with "$dir" "$CLIP_TEXT" alt+y
  reply_is "$dir" cp932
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
  start_tool "$dir"
  keys "$MAIN_WIN" space "$@"
  wait_exit "$dir"
  clipboard_is "$dir" "$MARKER"
  same_bytes "JWC_TEMP.TXT (untouched)" "$dir/JWC_TEMP.TXT" "$dir.input.copy"
  same_bytes "tolvik.dat (untouched)" "$dir/tolvik.dat" "$dir.dat.copy"
  only_tool_files "$dir"
}
scenario_escape() { cancel_scenario escape Escape; }
scenario_alt_f4() { cancel_scenario alt_f4 alt+F4; }
scenario_alt_n() { cancel_scenario alt_n alt+n; }
# Enter presses the focused button: on Cancel it cancels.
scenario_focused_cancel() { cancel_scenario focused_cancel Tab Tab Tab Return; }

# Negative coordinates (a monitor left of and above the main one) and the stored tick are
# applied, and OK writes them back as they were.
scenario_negative() {
  local dir
  dir=$(new_tool_dir negative)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  expect_dat -200 -20 1 "$dir/tolvik.dat"
  start_tool "$dir"
  layout_is "$dir" -200 -20 1
  copy_with "$dir" "$CLIP_QUOTED" Return
  dat_is "$dir" -200 -20 1
}

# A stored position off every screen is applied unchanged. Wine does not map such a window,
# so it is found and closed from inside Wine; closing it saves nothing.
scenario_offscreen() {
  local dir deadline=$((SECONDS + 30))
  dir=$(new_tool_dir offscreen)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  expect_dat -1200 300 0 "$dir/tolvik.dat"
  cp "$dir/tolvik.dat" "$dir.dat.copy"
  spawn_tool "$dir" "$dir.wine.log" "$dir/tolvik.exe"
  until run_wine "$BIN/tolvik_probe.exe" focus >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || break
    sleep 0.3
  done
  layout_is "$dir" -1200 300 0
  run_wine "$BIN/tolvik_probe.exe" close || fail "could not close the window"
  wait_exit "$dir"
  same_bytes "tolvik.dat (untouched)" "$dir/tolvik.dat" "$dir.dat.copy"
}

# A window moved before OK stores its new place; the next run opens there.
scenario_moved() {
  local dir
  dir=$(new_tool_dir moved)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tool "$dir"
  bounded 10 xdotool windowmove --sync "$MAIN_WIN" 310 205 || fail "windowmove failed"
  wait_layout "$dir" 310 205 0
  keys "$MAIN_WIN" Return
  dismiss_message
  wait_exit "$dir"
  expect_dat4 310 205 0 1 "$dir.dat.expected"
  same_bytes "tolvik.dat after a move" "$dir/tolvik.dat" "$dir.dat.expected"

  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tool "$dir"
  layout_is "$dir" 310 205 0
  keys "$MAIN_WIN" Escape
  wait_exit "$dir"
}

# The way the host starts it (lib.sh start_launcher).
scenario_launcher() {
  local dir
  dir=$(new_tool_dir launcher)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_launcher "$dir"
  copy_with "$dir" "$CLIP_TEXT" Return
  reply_is "$dir" cp932
}

# A tool folder whose paths exceed MAX_PATH (260): the executable's path, the exchange file
# and the settings file must all still be reached.
scenario_long_path() {
  local dir
  dir=$(new_tool_dir "long_path/$(printf 'folder_%02d_abcdefghijklmnopqrstuvwxyz/' $(seq 1 9))表")
  [ ${#dir} -gt 300 ] || fail "test folder path too short (${#dir})"
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tool "$dir"
  copy_with "$dir" "$CLIP_TEXT" Return
  reply_is "$dir" cp932
  dat_is "$dir" 50 50 0
  only_tool_files "$dir"
}

# A settings file another program holds open, shared with nobody: it can be neither read nor
# replaced nor deleted. The run starts from the defaults, the export and the answer to the host
# go through as usual, and the file is left as it was, with no temporary file beside it.
scenario_dat_locked() {
  local dir
  dir=$(new_tool_dir dat_locked)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  expect_dat 120 80 1 "$dir/tolvik.dat"
  cp "$dir/tolvik.dat" "$dir.dat.copy"
  hold_start "$dir/tolvik.dat" exclusive
  start_tool "$dir"
  layout_is "$dir" 50 50 0
  copy_with "$dir" "$CLIP_TEXT" Return
  reply_is "$dir" cp932
  same_bytes "tolvik.dat (held)" "$dir/tolvik.dat" "$dir.dat.copy"
  only_tool_files "$dir"
  hold_release
}

# An exchange file another program holds open for reading: the tool reads it (readers are
# shared), but its answer can neither replace nor delete it, so the file stays as the host
# wrote it, with no temporary file beside it; the clipboard and the settings are written.
scenario_exchange_locked() {
  local dir
  dir=$(new_tool_dir exchange_locked)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  cp "$dir/JWC_TEMP.TXT" "$dir.input.copy"
  hold_start "$dir/JWC_TEMP.TXT" share-read
  start_tool "$dir"
  copy_with "$dir" "$CLIP_TEXT" Return
  same_bytes "JWC_TEMP.TXT (held)" "$dir/JWC_TEMP.TXT" "$dir.input.copy"
  dat_is "$dir" 50 50 0
  only_tool_files "$dir"
  hold_release
}

# OK pressed while another program holds the clipboard for SECONDS; the message box the tool
# shows then must be MESSAGE with the button ids BUTTONS.
busy_start() {
  local seconds=$2 message=$3 buttons=$4
  BUSY_DIR=$(new_tool_dir "$1")
  write_cp932_input "$BUSY_DIR/JWC_TEMP.TXT"
  seed_clipboard
  start_tool "$BUSY_DIR"
  clipboard_hold_start "$seconds"
  keys "$MAIN_WIN" Return
  message_box_is "caption $TITLE
text $message
buttons $buttons"
}

# Another program holds the clipboard for a moment (1 s) when OK is pressed: the tool waits for
# it, and the table lands on the clipboard as usual.
scenario_busy_short() {
  busy_start busy_short 1 "$MESSAGE" 1
  dismiss_message "$BUSY_DIR" "$CLIP_TEXT"
  wait_exit "$BUSY_DIR"
  clipboard_hold_end
  clipboard_is "$BUSY_DIR" "$CLIP_TEXT"
  reply_is "$BUSY_DIR" cp932
}

# The clipboard stays held (5 s) past the tool's patience: it asks Retry or Cancel. Cancel shows
# no completion message (the tool ends at once) and answers the host that nothing was copied;
# the clipboard keeps what it held, the settings are saved as after any OK.
scenario_busy_cancel() {
  local box
  busy_start busy_cancel 5 "$BUSY_MESSAGE" "2 4"
  box=$(wait_window "$MAIN_WIN") || fail "no message box window"
  keys "$box" Escape
  # No completion message: the tool ends without another box to dismiss.
  wait_exit "$BUSY_DIR"
  clipboard_hold_end
  clipboard_is "$BUSY_DIR" "$MARKER"
  reply_is "$BUSY_DIR" cp932 "$NOT_COPIED"
  dat_is "$BUSY_DIR" 50 50 0
  only_tool_files "$BUSY_DIR"
}

# Retry once the other program has let go: the same table is copied without a new selection,
# then the completion message and the usual answer follow.
scenario_busy_retry() {
  local box
  busy_start busy_retry 5 "$BUSY_MESSAGE" "2 4"
  box=$(wait_window "$MAIN_WIN") || fail "no message box window"
  clipboard_hold_end
  keys "$box" Return
  box=$(wait_window "$MAIN_WIN $box") || fail "no completion message after Retry"
  message_box_is "caption $TITLE
text $MESSAGE
buttons 1"
  clipboard_is "$BUSY_DIR" "$CLIP_TEXT" "while the message is up"
  keys "$box" Return
  wait_exit "$BUSY_DIR"
  clipboard_is "$BUSY_DIR" "$CLIP_TEXT"
  reply_is "$BUSY_DIR" cp932
}

# Every text fits its control: as the window opens, and with the counters and the status line
# that the export writes. The last status ("クリップボードデータを作成中です", the longest) stays
# up while the tool asks to retry a busy clipboard; the completion message comes after the
# status line is emptied.
scenario_fit() {
  local box
  busy_start fit 5 "$BUSY_MESSAGE" "2 4"
  box=$(wait_window "$MAIN_WIN") || fail "no message box window"
  texts_fit "$BUSY_DIR.fit.busy" "◆水平線数：4" "◆垂直線数：3" "◇文字数：5" \
    "クリップボードデータを作成中です" "ＯＫ (&Y)" "各項目の前後に二重引用符を付ける"
  keys "$box" Escape
  wait_exit "$BUSY_DIR"
  clipboard_hold_end

  local dir
  dir=$(new_tool_dir fit_start)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  start_tool "$dir"
  texts_fit "$dir.fit" "この外部変形は、Jw_cad で既に作図した表図形を選択し、" "◆水平線数：---" \
    "ＯＫをクリックすると実行開始します" "キャンセル (&N)"
  keys "$MAIN_WIN" Escape
  wait_exit "$dir"
}

# The picture: the window as it opens on the table above.
screenshot_setup() { write_cp932_input "$1/JWC_TEMP.TXT"; }

# --- main ---------------------------------------------------------------------------------

run_suite
