#!/usr/bin/env bash
# End-to-end tests of tolvik-draw.exe under Wine: the real window on Xvfb, driven with xdotool.
# Each scenario runs beside the host stand-in (host_standin.exe), which keeps the desktop and
# so the clipboard alive, places a spreadsheet range on the clipboard (CF_UNICODETEXT, through
# clipboard_dump.exe), copies tolvik-draw.exe into a fresh tool folder with an exchange file,
# runs it and checks byte for byte the exchange file and the settings file it leaves.
#
#   tolvik_draw_e2e.sh BIN_DIR [SCENARIO ...]     (default: every scenario)
#   tolvik_draw_e2e.sh BIN_DIR screenshot OUT.png (saves a picture of the window, then cancels)
#   tolvik_draw_e2e.sh --list                     (the scenario names)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/wine/lib.sh
. "$HERE/lib.sh"

ALL_SCENARIOS=(ok_cp932 ok_utf8 keys preview_tab choices escape alt_f4 no_table launcher fit html)
TOOL_EXE=tolvik-draw.exe
SUITE_HELPERS=(clipboard_dump host_standin tolvik_probe)
suite_args "$@"

# --- inputs and expected bytes ------------------------------------------------------------

# The host's file: scale 1:100, current text type 2 (2.5 x 2.5 mm), point 1 at (1000, 2000).
host_text() {
  cat <<'EOF2'
hq
hk 0
hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100
hcw 2 2.5 3 4 5 6 7 8 10 3.5
hch 2 2.5 3 4 5 6 7 8 10 3.5
hcd 0 0 0.5 0.5 0.5 1 1 1 1 0
hcc 1 1 2 2 3 3 4 4 5 1
hn 0 0 0 0
hp1 1000 2000
lg0
ly0
lc1
lt1
cn2
cn"$ＭＳ ゴシック
#
EOF2
}
# The worked example as Excel copies it; with the default alignment (auto) the number 3 is
# right-aligned in its cell.
RANGE=$'品名\t数量\r\n配管 1/2"\t3\r\n'
drawn_text() {
  local three_x=$1
  cat <<EOF2
lg0
ly0
lc1
lt1
cn2
1000 2000 3375 2000
1000 1500 3375 1500
1000 1000 3375 1000
1000 2000 1000 1000
2500 2000 2500 1000
3375 2000 3375 1000
ch 1125 1625 500 0 "品名
ch 2625 1625 500 0 "数量
ch 1125 1125 1125 0 "配管 1/2"
ch $three_x 1125 125 0 "3
h#表を作図しました（2行×2列）
EOF2
}

write_cp932_input() { host_text | crlf | iconv -f UTF-8 -t CP932 >"$1"; }
write_utf8_input() { { printf '\xEF\xBB\xBF'; host_text | crlf; } >"$1"; }
expect_cp932() { drawn_text "$1" | crlf | iconv -f UTF-8 -t CP932 >"$2"; }
expect_utf8() { { printf '\xEF\xBB\xBF'; drawn_text "$1" | crlf; } >"$2"; }
expect_dat() { printf '\xEF\xBB\xBF%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n' "$@"; }

# --- scenarios ----------------------------------------------------------------------------

ok_scenario() {
  local enc=$1 dir
  dir=$(new_tool_dir "ok_$enc")
  "write_${enc}_input" "$dir/JWC_TEMP.TXT"
  set_clipboard "$RANGE"
  start_tool "$dir"
  keys "$MAIN_WIN" Return
  wait_exit "$dir"
  "expect_$enc" 3125 "$dir.expected"
  same_bytes "JWC_TEMP.TXT" "$dir/JWC_TEMP.TXT" "$dir.expected"
  expect_dat 50 50 0 2 auto >"$dir.dat.expected"
  same_bytes "tolvik-draw.dat" "$dir/tolvik-draw.dat" "$dir.dat.expected"
  tool_files_are "$dir" "JWC_TEMP.TXT tolvik-draw.dat tolvik-draw.exe "
}
scenario_ok_cp932() { ok_scenario cp932; }

# A spreadsheet's copy: "HTML Format" beside the text. The HTML is drawn: the title merged over
# both columns (the middle column line starts under it), the two-line cell as two texts.
scenario_html() {
  local dir
  dir=$(new_tool_dir html)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  printf '%s' '<html><body><!--StartFragment--><table><tr><td colspan=2 align=center>仕上表</td></tr><tr><td>PB12.5<br>EP</td><td>3</td></tr></table><!--EndFragment--></body></html>' \
    >"$WORK/range.html"
  utf16 $'仕上表\t\r\nPB12.5 EP\t3\r\n' >"$WORK/range.bin"
  run_wine "$BIN/clipboard_dump.exe" sethtml "$(winpath "$WORK/range.html")" \
    "$(winpath "$WORK/range.bin")" || fail "cannot place the range on the clipboard"
  start_tool "$dir"
  keys "$MAIN_WIN" Return
  wait_exit "$dir"
  grep -qa $'^2125 1500 2125 500\r$' "$dir/JWC_TEMP.TXT" ||
    fail "the title is not drawn merged: $(tr -d '\r' <"$dir/JWC_TEMP.TXT" | head -12 | tr '\n' '|')"
  [ "$(grep -ac '^ch ' "$dir/JWC_TEMP.TXT")" = 4 ] || fail "not four texts"
}
scenario_ok_utf8() { ok_scenario utf8; }

# Focus starts on the text type; Tab goes through every control (those on the lower panel
# too) and round again; Shift+Tab goes back across the panels.
scenario_keys() {
  local dir
  dir=$(new_tool_dir keys)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  set_clipboard "$RANGE"
  start_tool "$dir"
  focus "$MAIN_WIN"
  focus_is "作図中の文字種（文字種2）"
  focus_steps "Tab:2" "Tab:自動（数値は右、他は左）" "Tab:ＯＫ (&Y)" "Tab:キャンセル (&N)" \
    "Tab:作図中の文字種（文字種2）" "shift+Tab:キャンセル (&N)" "shift+Tab:ＯＫ (&Y)" \
    "shift+Tab:自動（数値は右、他は左）"
  keys "$MAIN_WIN" Escape
  wait_exit "$dir"
}

# A click into the preview (to scroll it) must not trap the keyboard: the preview takes Tab
# itself and asks for the next control, which the frame must grant.
scenario_preview_tab() {
  local dir preview_x preview_y
  dir=$(new_tool_dir preview_tab)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  set_clipboard "$RANGE"
  start_tool "$dir"
  focus "$MAIN_WIN"
  read -r preview_x preview_y < <(run_wine "$BIN/tolvik_probe.exe" memo | tr -d '\r') ||
    fail "no preview found"
  click_at "$preview_x" "$preview_y"
  wait_focus "品名 | 数量"
  bounded 10 xdotool key Tab
  wait_focus "作図中の文字種（文字種2）"
  click_at "$preview_x" "$((preview_y + 10))"
  wait_focus "品名 | 数量"
  bounded 10 xdotool key shift+Tab
  wait_focus "キャンセル (&N)"
  bounded 10 xdotool key Escape
  wait_exit "$dir"
}

# The controls: Tab to the factor, type 3, Tab to the alignment, Home = auto -> left is one
# step down; Enter draws with the choices and saves them.
scenario_choices() {
  local dir
  dir=$(new_tool_dir choices)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  set_clipboard "$RANGE"
  start_tool "$dir"
  keys "$MAIN_WIN" Tab ctrl+a 3 Tab Down Return
  wait_exit "$dir"
  expect_dat 50 50 0 3 left >"$dir.dat.expected"
  same_bytes "tolvik-draw.dat" "$dir/tolvik-draw.dat" "$dir.dat.expected"
  # Row lines 750 apart with factor 3.
  grep -q $'^1000 1250 3375 1250\r$' "$dir/JWC_TEMP.TXT" ||
    fail "row height does not follow the factor: $(head -c 300 "$dir/JWC_TEMP.TXT" | od -c | head)"
}

cancel_scenario() {
  local name=$1 dir
  shift
  dir=$(new_tool_dir "$name")
  write_cp932_input "$dir/JWC_TEMP.TXT"
  cp "$dir/JWC_TEMP.TXT" "$dir.input.copy"
  set_clipboard "$RANGE"
  start_tool "$dir"
  keys "$MAIN_WIN" "$@"
  wait_exit "$dir"
  same_bytes "JWC_TEMP.TXT (untouched)" "$dir/JWC_TEMP.TXT" "$dir.input.copy"
  tool_files_are "$dir" "JWC_TEMP.TXT tolvik-draw.exe "
}
scenario_escape() { cancel_scenario escape Escape; }
scenario_alt_f4() { cancel_scenario alt_f4 alt+F4; }

# An empty clipboard: Enter does nothing (OK is disabled), Escape closes, nothing written.
scenario_no_table() {
  local dir
  dir=$(new_tool_dir no_table)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  cp "$dir/JWC_TEMP.TXT" "$dir.input.copy"
  clear_clipboard
  start_tool "$dir"
  keys "$MAIN_WIN" Return
  # Still open after Enter: poll a little while for it to stay.
  local deadline=$((SECONDS + 2))
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$TOOL_PID" 2>/dev/null || fail "Enter closed the window without a table"
    sleep 0.2
  done
  keys "$MAIN_WIN" Escape
  wait_exit "$dir"
  same_bytes "JWC_TEMP.TXT (untouched)" "$dir/JWC_TEMP.TXT" "$dir.input.copy"
  tool_files_are "$dir" "JWC_TEMP.TXT tolvik-draw.exe "
}

# The launcher as the host runs it: cmd.exe reads the CP932 batch file and runs the exe from
# the batch file's folder, waiting for it.
scenario_launcher() {
  local dir
  dir=$(new_tool_dir launcher)
  write_cp932_input "$dir/JWC_TEMP.TXT"
  set_clipboard "$RANGE"
  start_launcher "$dir"
  keys "$MAIN_WIN" Return
  wait_exit "$dir"
  expect_cp932 3125 "$dir.expected"
  same_bytes "JWC_TEMP.TXT" "$dir/JWC_TEMP.TXT" "$dir.expected"
}

# Every text fits its control in each state whose texts differ: a table previewed, the longest
# problem (an empty clipboard), and both notices (characters the CP932 drawing cannot hold, and no
# point given by the host: an exchange file without its hp1 line).
fit_state() {
  local name=$1 range=$2 input=$3 dir
  shift 3
  dir=$(new_tool_dir "$name")
  "$input" "$dir/JWC_TEMP.TXT"
  if [ -n "$range" ]; then set_clipboard "$range"; else clear_clipboard; fi
  start_tool "$dir"
  texts_fit "$dir.fit" "$@"
  keys "$MAIN_WIN" Escape
  wait_exit "$dir"
}
write_cp932_input_no_point() { host_text | sed '/^hp1 /d' | crlf | iconv -f UTF-8 -t CP932 >"$1"; }
scenario_fit() {
  fit_state fit_table "$RANGE" write_cp932_input "◆表の大きさ：2行×2列" \
    "この外部変形は、表計算ソフト等でコピーした範囲を、" "行の高さ（文字高さの倍率 1.2～5.0）" \
    "自動（数値は右、他は左）" "ＯＫ (&Y)"
  fit_state fit_empty "" write_cp932_input \
    "クリップボードに表がありません。表計算ソフトで範囲をコピーして下さい"
  fit_state fit_notices $'面積\t単価\r\n12m²\t€30\r\n' write_cp932_input_no_point \
    "※図面の文字コードにない文字2個は「?」で作図します：²€" \
    "※位置の指示がないため、原点(0,0)を左上に作図します"
}

# The picture: a range of four columns with a quoted two-line cell, previewed.
screenshot_setup() {
  write_cp932_input "$1/JWC_TEMP.TXT"
  set_clipboard $'品名\t呼び径\t数量\t備考\r\n配管\t1/2"\t3\t継手含む\r\nバルブ\t20A\t12\t\r\n"器具\r\n（予備）"\t-\t1,250\t※現場確認\r\n'
}

# --- main ---------------------------------------------------------------------------------

run_suite
