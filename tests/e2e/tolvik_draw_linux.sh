#!/usr/bin/env bash
# End-to-end runs of the Linux tolvik-draw: a copy of the program in a fresh temporary folder
# with an exchange file and a table file (--tsv), driven through stdin, without a display.
# Checks the exact bytes of the exchange file written back and of the settings file, and that
# nothing else is written.
# Usage: tolvik_draw_linux.sh PATH/TO/tolvik-draw
set -uo pipefail
DRAW=${1:?usage: tolvik_draw_linux.sh PATH/TO/tolvik-draw}
TIMEOUT=$(command -v timeout)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FAILED=0
CASE=""
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The host's file for the worked example: scale 1:100, current text type 2 (2.5 x 2.5 mm),
# the indicated point 1 at (1000, 2000).
HEADER='hq\r\nhk 0\r\nhs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n'\
'hcw 2 2.5 3 4 5 6 7 8 10 3.5\r\nhch 2 2.5 3 4 5 6 7 8 10 3.5\r\nhcd 0 0 0.5 0.5 0.5 1 1 1 1 0\r\n'\
'hcc 1 1 2 2 3 3 4 4 5 1\r\nhn 0 0 0 0\r\nhp1 1000 2000\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\ncn2\r\n#\r\n'
cp932 "$HEADER" >"$WORK/in_cp932.txt"
printf '\xef\xbb\xbf' >"$WORK/in_utf8.txt"
printf '%b' "$HEADER" >>"$WORK/in_utf8.txt"

printf '品名\t数量\r\n配管 1/2"\t3\r\n' >"$WORK/range.tsv"
printf ' \t　\r\n\r\n' >"$WORK/blank.tsv"

BODY_LEFT='lg0\r\nly0\r\nlc1\r\nlt1\r\ncn2\r\n'\
'1000 2000 3375 2000\r\n1000 1500 3375 1500\r\n1000 1000 3375 1000\r\n'\
'1000 2000 1000 1000\r\n2500 2000 2500 1000\r\n3375 2000 3375 1000\r\n'\
'ch 1125 1625 500 0 "品名\r\nch 2625 1625 500 0 "数量\r\nch 1125 1125 1125 0 "配管 1/2"\r\n'\
'ch 2625 1125 125 0 "3\r\nh#表を作図しました（2行×2列）\r\n'
cp932 "$BODY_LEFT" >"$WORK/out_left_cp932"
printf '\xef\xbb\xbf' >"$WORK/out_left_utf8"
printf '%b' "$BODY_LEFT" >>"$WORK/out_left_utf8"
# Auto alignment: the number ends half a character before the right line.
sed 's/^ch 2625 1125 125 0 "3/ch 3125 1125 125 0 "3/' "$WORK/out_left_cp932" >"$WORK/out_auto_cp932"
dat() { printf '\xef\xbb\xbf%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n' "$@"; }
dat 50 50 0 2 left >"$WORK/dat_left"
dat 50 50 0 2 auto >"$WORK/dat_auto"
dat 50 50 3 1.5 right >"$WORK/dat_changed"

# setup NAME EXCHANGE_FILE DAT_FILE ("-" for none)
setup() { fresh_run "$1" "$DRAW" tolvik-draw "$2" "$3"; }

run() {  # run STDIN ARGS...
  local input=$1
  shift
  printf "$input" | env -u DISPLAY -u WAYLAND_DISPLAY "$TIMEOUT" 20 "$DIR/tolvik-draw" "$@" \
    >"$DIR/stdout" 2>"$DIR/stderr"
  local rc=$?
  [ $rc -eq 0 ] || fail "exit status $rc"
  [ ! -s "$DIR/stdout" ] || fail "something on stdout"
}

shows() { grep -qF -- "$1" "$DIR/stderr" || fail "window does not show: $1"; }

for enc in cp932 utf8; do
  setup "ok_left_$enc" "$WORK/in_$enc.txt" -
  run 'align left\nok\n' --tsv "$WORK/range.tsv"
  same "$DIR/JWC_TEMP.TXT" "$WORK/out_left_$enc"
  same "$DIR/tolvik-draw.dat" "$WORK/dat_left"
  shows '◆表の大きさ：2行×2列'
  shows '配管 1/2" | 3'
done

setup ok_auto_default "$WORK/in_cp932.txt" -
run 'y\n' --tsv "$WORK/range.tsv"
same "$DIR/JWC_TEMP.TXT" "$WORK/out_auto_cp932"
same "$DIR/tolvik-draw.dat" "$WORK/dat_auto"

# Commands change the choices; unknown lines and bad values are ignored.
setup choices "$WORK/in_cp932.txt" -
run 'type 3\nheight 1.5\nalign right\ntype 11\nheight x\nalign middle\nhello\nOK\n' \
  --tsv "$WORK/range.tsv"
same "$DIR/tolvik-draw.dat" "$WORK/dat_changed"
grep -q '^cn3' "$DIR/JWC_TEMP.TXT" || fail "text type 3 not chosen"

# Settings from the file are shown and used.
setup stored "$WORK/in_cp932.txt" "$WORK/dat_left"
run 'ok\n' --tsv "$WORK/range.tsv"
same "$DIR/JWC_TEMP.TXT" "$WORK/out_left_cp932"

for how in 'cancel\n' 'n\n' '' 'type 4\n'; do
  setup "cancel_$(printf '%s' "$how" | tr -dc a-z0-9)" "$WORK/in_cp932.txt" -
  run "$how" --tsv "$WORK/range.tsv"
  same "$DIR/JWC_TEMP.TXT" "$WORK/in_cp932.txt"
  absent "$DIR/tolvik-draw.dat"
done

# Nothing to draw: a message, OK does nothing, the files stay as they were.
for src in blank missing; do
  setup "nothing_$src" "$WORK/in_cp932.txt" -
  run 'ok\n' --tsv "$WORK/$src.tsv"
  same "$DIR/JWC_TEMP.TXT" "$WORK/in_cp932.txt"
  absent "$DIR/tolvik-draw.dat"
done
CASE=nothing_blank
DIR="$WORK/run_nothing_blank"
shows 'クリップボードに表がありません'
CASE=nothing_missing
DIR="$WORK/run_nothing_missing"
shows "表のファイルを読めません：$WORK/missing.tsv"

# Started without the host's file (a launcher without #cd): told, nothing written.
setup no_exchange_file - -
run 'ok\n' --tsv "$WORK/range.tsv"
absent "$DIR/JWC_TEMP.TXT"
absent "$DIR/tolvik-draw.dat"
shows 'JWC_TEMP.TXTがありません。Jw_cadの外部変形から起動して下さい'

# Characters a CP932 drawing cannot hold: told before OK, drawn as "?", the yen sign as 0x5C.
printf '10m²\t¥1,000\r\n' >"$WORK/missing_chars.tsv"
setup missing_chars "$WORK/in_cp932.txt" -
run 'align left\nok\n' --tsv "$WORK/missing_chars.tsv"
shows '※図面の文字コードにない文字1個は「?」で作図します：²'
shows '10m〓 | \1,000'
grep -qa '^ch 1125 1625 500 0 "10m?' "$DIR/JWC_TEMP.TXT" || fail "10m² not drawn as 10m?"
grep -qa '^ch [0-9.]* 1625 750 0 "\\1,000' "$DIR/JWC_TEMP.TXT" || fail "¥ not drawn as 0x5C"

# No indicated point: told, drawn at the origin.
grep -av '^hp1' "$WORK/in_cp932.txt" >"$WORK/in_no_point.txt"
setup no_point "$WORK/in_no_point.txt" -
run 'ok\n' --tsv "$WORK/range.tsv"
shows '※位置の指示がないため、原点(0,0)を左上に作図します'
grep -qa '^0 0 ' "$DIR/JWC_TEMP.TXT" || fail "not drawn at the origin"

# The drawing cannot be written: the tool's folder is turned into a regular file while the
# window is open (a path through a regular file fails even for root). The user is told, the
# exit status says so, and neither the host's file nor the settings change.
setup unwritable "$WORK/in_cp932.txt" "$WORK/dat_left"
mkfifo "$DIR.in"
env -u DISPLAY -u WAYLAND_DISPLAY "$TIMEOUT" 20 "$DIR/tolvik-draw" --tsv "$WORK/range.tsv" \
  <"$DIR.in" >"$WORK/unwritable.stdout" 2>"$WORK/unwritable.stderr" &
PID=$!
exec 3>"$DIR.in"
deadline=$(($(date +%s) + 15))
until grep -qF '└─' "$WORK/unwritable.stderr" 2>/dev/null || [ "$(date +%s)" -ge "$deadline" ]; do
  sleep 0.1
done
grep -qF '└─' "$WORK/unwritable.stderr" || fail "the window did not open"
mv "$DIR" "$DIR.moved"
: >"$DIR"
printf 'ok\n' >&3
exec 3>&-
wait "$PID"
rc=$?
[ $rc -eq 1 ] || fail "exit status $rc, expected 1"
grep -qF '作図できませんでした。JWC_TEMP.TXTに書き込めません（Not a directory）' \
  "$WORK/unwritable.stderr" || fail "no message: $(tail -3 "$WORK/unwritable.stderr")"
[ -s "$DIR" ] && fail "something written through the file"
same "$DIR.moved/JWC_TEMP.TXT" "$WORK/in_cp932.txt"
same "$DIR.moved/tolvik-draw.dat" "$WORK/dat_left"
rm -f "$DIR" "$DIR.in"
# A spreadsheet's HTML: the merged title drawn as one area (the middle column line starts under
# it), the two-line cell as two texts; with --tsv too, the HTML wins when it holds a table.
printf '<table><tr><td colspan=2 align=center>仕上表</td></tr><tr><td>PB12.5<br>EP</td><td>3</td></tr></table>' \
  >"$WORK/range.html"
printf '<p>no table here</p>' >"$WORK/no_table.html"
setup html "$WORK/in_cp932.txt" -
run 'ok\n' --tsv "$WORK/range.tsv" --html "$WORK/range.html"
shows '仕上表 [1×2]'
grep -qa $'^2125 1500 2125 500\r$' "$DIR/JWC_TEMP.TXT" || fail "the middle column line crosses the title"
[ "$(grep -ac '^ch ' "$DIR/JWC_TEMP.TXT")" = 4 ] || fail "not four texts"
setup html_without_table "$WORK/in_cp932.txt" -
run 'align left\nok\n' --tsv "$WORK/range.tsv" --html "$WORK/no_table.html"
same "$DIR/JWC_TEMP.TXT" "$WORK/out_left_cp932"

# From the desktop: the text/html target first (a stand-in xclip answers both targets).
setup desktop_html "$WORK/in_cp932.txt" -
mkdir -p "$WORK/fake_bin"
cat >"$WORK/fake_bin/xclip" <<EOF2
#!/bin/sh
case "\$*" in
  *text/html*) cat "$WORK/range.html" ;;
  *) printf 'a\tb\r\n' ;;
esac
EOF2
chmod +x "$WORK/fake_bin/xclip"
printf 'ok\n' | env -u WAYLAND_DISPLAY DISPLAY=:4711 PATH="$WORK/fake_bin:/usr/bin:/bin" \
  "$TIMEOUT" 20 "$DIR/tolvik-draw" >"$DIR/stdout" 2>"$DIR/stderr" || fail "exit status $?"
shows '仕上表 [1×2]'

# No display and no --tsv: no clipboard to read.
setup no_clipboard "$WORK/in_cp932.txt" -
run 'ok\n'
same "$DIR/JWC_TEMP.TXT" "$WORK/in_cp932.txt"

# Usage error.
CASE=usage
"$DRAW" --bogus >/dev/null 2>&1
[ $? -eq 2 ] || fail "usage error should exit 2"

exit $FAILED
