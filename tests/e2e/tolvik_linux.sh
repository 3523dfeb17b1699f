#!/usr/bin/env bash
# End-to-end runs of the Linux tolvik: a copy of the program in a fresh temporary folder with an
# exchange file, driven through stdin, without a display. Checks the exact bytes of stdout (the
# clipboard text), of the exchange file written back and of the settings file.
# Usage: tolvik_linux.sh PATH/TO/tolvik
set -uo pipefail
TOLVIK=${1:?usage: tolvik_linux.sh PATH/TO/tolvik}
TIMEOUT=$(command -v timeout)  # found before a test empties PATH
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FAILED=0
CASE=""
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A small table as the host writes it, in CP932: two columns, three rows (the last one empty),
# a text right of the table and a blank text.
cp932 'hq\r\nhk 0\r\nhs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\ncn3\r\n#\r\n'\
'0 20 60 20\r\n0 10 60 10\r\n0 0 60 0\r\n0 -10 60 -10\r\n0 20 0 -10\r\n30 20 30 -10\r\n'\
'60 20 60 -10\r\nch 1 11 6 0 "品名\r\nch 31 11 6 0 "数量\r\nch 1 1 9 0 "表示灯\r\n'\
'ch 31 1 6 0 "12\r\nch 70 1 3 0 "外\r\nch 1 -9 3 0 "　\r\n' >"$WORK/table_cp932.txt"
printf '\xef\xbb\xbf' >"$WORK/table_utf8.txt"
iconv -f CP932 -t UTF-8 "$WORK/table_cp932.txt" >>"$WORK/table_utf8.txt"

printf '品名\t数量\t\r\n表示灯\t12\t\r\n' >"$WORK/clip_plain"
# With the shape box ticked (the default) the table is read as drawn: its empty last row stays.
# Unticked, the text is the plain one above to the byte (the html_off case).
printf '品名\t数量\t\r\n表示灯\t12\t\r\n\t\t\r\n' >"$WORK/clip_shape"
printf '"品名"\t"数量"\t\r\n"表示灯"\t"12"\t\r\n\t\t\r\n' >"$WORK/clip_shape_quoted"
: >"$WORK/empty"
cp932 'h#表計算ソフト等で[貼り付け]を行って下さい\r\n' >"$WORK/answer_cp932"
printf '\xef\xbb\xbfh#表計算ソフト等で[貼り付け]を行って下さい\r\n' >"$WORK/answer_utf8"
# A settings file: left, top, quote option and (when given) the shape option.
dat() {
  printf '\xef\xbb\xbf%s\r\n%s\r\n%s\r\n' "$1" "$2" "$3"
  [ $# -lt 4 ] || printf '%s\r\n' "$4"
}
dat 50 50 0 1 >"$WORK/dat_default"
dat 50 50 1 1 >"$WORK/dat_quoted"
dat -1200 300 1 >"$WORK/dat_stored"  # as an older Tolvik wrote it: the shape option on
dat -1200 300 1 1 >"$WORK/dat_stored_saved"
dat -1200 300 0 1 >"$WORK/dat_stored_toggled"

# Sets up $DIR with a copy of tolvik and the given exchange file ("-" for none) and settings
# file ("-" for none).
setup() { fresh_run "$1" "$TOLVIK" tolvik "$2" "$3"; }

# Runs the copy with $1 on stdin (printf format), then optionally --html FILE for the program,
# and extra env assignments after that.
run() {
  local input=$1
  shift
  local args=()
  if [ "${1:-}" = --html ]; then
    args=(--html "$2")
    shift 2
  fi
  printf "$input" | env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$TIMEOUT" 20 "$DIR/tolvik" "${args[@]}" \
    >"$DIR/stdout" 2>"$DIR/stderr"
  local rc=$?
  [ $rc -eq 0 ] || fail "exit status $rc"
}

no_stray_files() {  # only the listed names may be in $DIR
  local f
  for f in "$DIR"/*; do
    case " tolvik stdout stderr $* " in
      *" $(basename "$f") "*) ;;
      *) fail "stray file $(basename "$f")" ;;
    esac
  done
}

# OK: the table on stdout, the answer in the input's encoding, the settings written.
setup ok "$WORK/table_cp932.txt" -
run 'ok\n\n'
same "$DIR/stdout" "$WORK/clip_shape"
same "$DIR/JWC_TEMP.TXT" "$WORK/answer_cp932"
same "$DIR/tolvik.dat" "$WORK/dat_default"
no_stray_files JWC_TEMP.TXT tolvik.dat
grep -q '◆水平線数：4' "$DIR/stderr" || fail "horizontal counter not shown"
grep -q '◇文字数：4' "$DIR/stderr" || fail "placed text counter not shown"
grep -q '表計算ソフト等で\[貼り付け\]を行って下さい' "$DIR/stderr" || fail "message not shown"
grep -q '標準出力に書き出しました' "$DIR/stderr" || fail "does not say the text went to stdout"

# Toggle, then OK, in any case and with blanks and unknown lines around; end of input
# dismisses the message.
setup toggle_ok "$WORK/table_cp932.txt" -
run '  Toggle \r\nhello\nOK\n'
same "$DIR/stdout" "$WORK/clip_shape_quoted"
same "$DIR/JWC_TEMP.TXT" "$WORK/answer_cp932"
same "$DIR/tolvik.dat" "$WORK/dat_quoted"

# A UTF-8 exchange file is answered in UTF-8; stored settings are loaded and saved back.
setup utf8 "$WORK/table_utf8.txt" "$WORK/dat_stored"
run 'y\n\n'
same "$DIR/stdout" "$WORK/clip_shape_quoted"
same "$DIR/JWC_TEMP.TXT" "$WORK/answer_utf8"
same "$DIR/tolvik.dat" "$WORK/dat_stored_saved"

# --html FILE: the "HTML Format" bytes a Windows clipboard would hold, beside the unchanged
# text; with the shape box unticked ("shape") nothing is written there and the fourth line of
# the settings says so.
setup html "$WORK/table_cp932.txt" -
run 'ok\n\n' --html "$DIR/table.html"
same "$DIR/stdout" "$WORK/clip_shape"
head -c 13 "$DIR/table.html" | grep -q '^Version:0.9' || fail "no CF_HTML header in table.html"
grep -q '<!--StartFragment--><table' "$DIR/table.html" || fail "no table fragment in table.html"
grep -q '>表示灯<' "$DIR/table.html" || fail "a cell is missing from table.html"
grep -q '\[x\] 結合セルとセル内の改行を保つ' "$DIR/stderr" || fail "the shape box is not shown ticked"
grep -q '┆ ※表を図面で見たままに' "$DIR/stderr" || fail "the memo does not explain the ticked mode"
grep -q '┆ ※表範囲外の文字は' "$DIR/stderr" && fail "the memo explains the plain reading while ticked"
setup html_off "$WORK/table_cp932.txt" -
run 'shape\nok\n\n' --html "$DIR/table.html"
same "$DIR/stdout" "$WORK/clip_plain"
absent "$DIR/table.html"
# Unticking the box brings the plain reading's memo, after the ticked one shown at start.
sed -n '/\[ \] 結合セルとセル内の改行を保つ/,$p' "$DIR/stderr" | grep -q '┆ ※表範囲外の文字は' ||
  fail "the memo does not switch to the plain reading when the box is unticked"
dat 50 50 0 0 >"$WORK/dat_shape_off"
same "$DIR/tolvik.dat" "$WORK/dat_shape_off"

# A cell far longer than what stdout is written in at a time, with characters outside the BMP
# (two UTF-16 units each), one of them falling across a cut: the bytes are exactly the UTF-8 text.
python3 - "$WORK" <<'PY'
import sys
work = sys.argv[1]
cell = "a" + "\U00020BB7表" * 12000 + "z"
head = "hq\r\nhk 0\r\n0 20 60 20\r\n0 0 60 0\r\n0 20 0 0\r\n60 20 60 0\r\n"
open(f"{work}/table_long.txt", "wb").write(("\ufeff" + head + 'ch 1 1 3 0 "' + cell + "\r\n").encode())
open(f"{work}/clip_long", "wb").write((cell + "\t\r\n").encode())
PY
setup long_cell "$WORK/table_long.txt" -
run 'ok\n\n'
same "$DIR/stdout" "$WORK/clip_long"

setup stored_toggle "$WORK/table_cp932.txt" "$WORK/dat_stored"
run 'toggle\nok\n\n'
same "$DIR/stdout" "$WORK/clip_shape"
same "$DIR/tolvik.dat" "$WORK/dat_stored_toggled"

# Cancel, "n", and end of input (with or without a toggle first) touch nothing.
for how in cancel n toggle_then_end end; do
  setup "close_$how" "$WORK/table_cp932.txt" "$WORK/dat_stored"
  case $how in
    cancel) run 'toggle\ncancel\nok\n' ;;
    n) run 'N\n' ;;
    toggle_then_end) run 'toggle\n' ;;
    end) run '' ;;
  esac
  same "$DIR/stdout" "$WORK/empty"
  same "$DIR/JWC_TEMP.TXT" "$WORK/table_cp932.txt"
  same "$DIR/tolvik.dat" "$WORK/dat_stored"
  no_stray_files JWC_TEMP.TXT tolvik.dat
done
setup cancel_no_dat "$WORK/table_cp932.txt" -
run 'cancel\n'
absent "$DIR/tolvik.dat"
same "$DIR/JWC_TEMP.TXT" "$WORK/table_cp932.txt"

# No exchange file: nothing to copy, but the answer and the settings are written.
setup missing - -
run 'ok\n\n'
same "$DIR/stdout" "$WORK/empty"
same "$DIR/JWC_TEMP.TXT" "$WORK/answer_cp932"
same "$DIR/tolvik.dat" "$WORK/dat_default"

# A display is named but no clipboard program can start: the text still reaches stdout.
setup no_clipboard_program "$WORK/table_cp932.txt" -
mkdir -p "$WORK/empty_path"
run 'ok\n\n' DISPLAY=:4711 WAYLAND_DISPLAY=wayland-4711 PATH="$WORK/empty_path"
same "$DIR/stdout" "$WORK/clip_shape"
same "$DIR/JWC_TEMP.TXT" "$WORK/answer_cp932"

# A clipboard program that works: the text goes to it, not to stdout, and the window says so.
setup fake_xclip "$WORK/table_cp932.txt" -
mkdir -p "$WORK/fake_bin"
printf '#!/bin/sh\nexec /bin/cat >"%s"\n' "$DIR/xclip_got" >"$WORK/fake_bin/xclip"
chmod +x "$WORK/fake_bin/xclip"
run 'ok\n\n' DISPLAY=:4711 PATH="$WORK/fake_bin"
same "$DIR/stdout" "$WORK/empty"
same "$DIR/xclip_got" "$WORK/clip_shape"
grep -q 'クリップボードにコピーしました' "$DIR/stderr" || fail "does not say the text went to the clipboard"
same "$DIR/JWC_TEMP.TXT" "$WORK/answer_cp932"

# Neither a clipboard nor a writable stdout: the user is asked; "y" tries again, "n" gives up.
# Then no completion message is shown and the host is told that nothing was copied.
cp932 'h#クリップボードにコピーできませんでした\r\n' >"$WORK/answer_not_copied"
setup stdout_full "$WORK/table_cp932.txt" -
printf 'ok\ny\nn\n' | env -u DISPLAY -u WAYLAND_DISPLAY "$TIMEOUT" 20 "$DIR/tolvik" \
  >/dev/full 2>"$DIR/stderr" || fail "exit status $?"
same "$DIR/JWC_TEMP.TXT" "$WORK/answer_not_copied"
same "$DIR/tolvik.dat" "$WORK/dat_default"
[ "$(grep -c 'クリップボードが他のプログラムで使用中のため、コピーできませんでした。' "$DIR/stderr")" = 2 ] ||
  fail "not asked twice"
grep -q '表計算ソフト等で\[貼り付け\]を行って下さい' "$DIR/stderr" && fail "completion message shown although nothing was copied"

if [ $FAILED -ne 0 ]; then
  echo "tolvik end-to-end: FAILED" >&2
  exit 1
fi
echo "tolvik end-to-end: all runs passed"
