#!/usr/bin/env bash
# The round trip spreadsheet -> drawing -> spreadsheet, run the way the host CAD program runs the
# two tools: each program copied into a fresh folder with the exchange file JWC_TEMP.TXT beside
# it, its window drawn on stderr and answered through stdin, without a display.
#   1. tolvik-draw draws the range examples/range.tsv (a door schedule as Excel copies it) into
#      a host-like JWC_TEMP.TXT in Shift-JIS (CP932), as lines and texts.
#   2. The drawn lines and texts, behind the header the host puts in front of a selection, are
#      what tolvik reads; its clipboard text arrives on stdout.
#   3. The clipboard text is compared with the range cell for cell; exit status 1 when they differ.
# Usage: examples/demo.sh [BIN_DIR]   (BIN_DIR holds tolvik and tolvik-draw; default build/demo/bin)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BIN=${1:-$HERE/../build/demo/bin}
RANGE=$HERE/range.tsv
for prog in tolvik tolvik-draw; do
  if [ ! -x "$BIN/$prog" ]; then
    echo "no $prog in $BIN: build it first (cmake --preset demo && cmake --build --preset demo)" >&2
    exit 1
  fi
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Shows text with its TABs as ⇥ and CR LF as ↵, as the clipboard holds it.
visible() { sed -e 's/\t/⇥/g' -e 's/\r$/↵/'; }
from_cp932() { iconv -f CP932 -t UTF-8 "$1" | visible; }
title() {
  echo
  echo "================================================================"
  printf '  %s\n' "$@"
  echo "================================================================"
}
# Without a display both programs fall back to the pipe and stdout, as on a server.
run_tool() {  # run_tool PROGRAM STDIN [ARGS...]; the window goes to the terminal (stderr)
  local prog=$1 input=$2
  shift 2
  printf '%b' "$input" | env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$prog" "$@"
}

# The host's attributes and text sizes: scale 1:100, current text type 2 (2.5 x 2.5 mm).
HEADER='hq\r\nhk 0\r\nhs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n'\
'hcw 2 2.5 3 4 5 6 7 8 10 3.5\r\nhch 2 2.5 3 4 5 6 7 8 10 3.5\r\nhcd 0 0 0.5 0.5 0.5 1 1 1 1 0\r\n'\
'hcc 1 1 2 2 3 3 4 4 5 1\r\nhn 0 0 0 0\r\n'
ATTRIBUTES='lg0\r\nly0\r\nlc1\r\nlt1\r\ncn2\r\n#\r\n'
# The host is told where the table's top-left corner goes (hp1) only when drawing.
POINT='hp1 1000 2000\r\n'

DRAW_DIR=$WORK/draw
EXPORT_DIR=$WORK/export
mkdir -p "$DRAW_DIR" "$EXPORT_DIR"

title "1. The spreadsheet range: $(basename "$RANGE") (UTF-8, ⇥ = TAB, ↵ = CR LF)"
visible <"$RANGE"

cp "$BIN/tolvik-draw" "$DRAW_DIR/"
printf '%b' "$HEADER$POINT$ATTRIBUTES" | iconv -f UTF-8 -t CP932 >"$DRAW_DIR/JWC_TEMP.TXT"
title "2. tolvik-draw --tsv $(basename "$RANGE")   stdin: ok" \
  "folder: $DRAW_DIR" "JWC_TEMP.TXT from the host (CP932), the point indicated at (1000, 2000):"
from_cp932 "$DRAW_DIR/JWC_TEMP.TXT"
echo
echo "--- the tolvik-draw window (stderr) ---"
run_tool "$DRAW_DIR/tolvik-draw" 'ok\n' --tsv "$RANGE"
echo
echo "--- JWC_TEMP.TXT written back: the commands the host carries out (CP932) ---"
from_cp932 "$DRAW_DIR/JWC_TEMP.TXT"

# The host sends the export its header, the current attributes and a bare "#", then the
# selected entities: the drawn lines ("x1 y1 x2 y2") and texts ("ch x y dx dy "text").
# The drawing's comment line (h#) and attribute commands are not entities.
cp "$BIN/tolvik" "$EXPORT_DIR/"
{
  printf '%b' "$HEADER$ATTRIBUTES"
  LC_ALL=C grep -aE '^(-?[0-9.]+ |ch )' "$DRAW_DIR/JWC_TEMP.TXT"
} >"$EXPORT_DIR/JWC_TEMP.TXT"
LINES_DRAWN=$(LC_ALL=C grep -acE '^-?[0-9.]+ ' "$EXPORT_DIR/JWC_TEMP.TXT")
TEXTS_DRAWN=$(LC_ALL=C grep -acE '^ch ' "$EXPORT_DIR/JWC_TEMP.TXT")
title "3. tolvik on the drawn table   stdin: ok, then Enter for the message" \
  "folder: $EXPORT_DIR" \
  "JWC_TEMP.TXT from the host: its header, then the $LINES_DRAWN lines and $TEXTS_DRAWN texts drawn:"
from_cp932 "$EXPORT_DIR/JWC_TEMP.TXT" | head -n 16
echo "    ... ($(wc -l <"$EXPORT_DIR/JWC_TEMP.TXT") lines in all)"
echo
echo "--- the tolvik window (stderr) ---"
run_tool "$EXPORT_DIR/tolvik" 'ok\n\n' >"$EXPORT_DIR/clipboard.txt"
echo
echo "--- the clipboard text (stdout; every cell followed by ⇥, rows ending in ↵) ---"
visible <"$EXPORT_DIR/clipboard.txt"

# One line "row<TAB>column<TAB>text" per filled cell: the export ends every cell with a TAB, and
# an empty cell is the same whether a row spells it out or stops before it. The range holds no
# quoted fields, so every TAB separates cells.
cells() {  # cells FILE
  LC_ALL=C awk -F '\t' '{
    sub(/\r$/, "")
    for (c = 1; c <= NF; c++) if ($c != "") printf "%d\t%d\t%s\n", NR, c, $c
  }' "$1"
}
cells "$RANGE" >"$WORK/range.cells"
cells "$EXPORT_DIR/clipboard.txt" >"$WORK/export.cells"
ROWS=$(cut -f1 "$WORK/range.cells" | sort -un | wc -l)
COLUMNS=$(cut -f2 "$WORK/range.cells" | sort -un | wc -l)
COUNT=$(wc -l <"$WORK/range.cells")

title "4. The clipboard text against $(basename "$RANGE"), cell for cell"
if [ "$COUNT" -gt 0 ] && cmp -s "$WORK/range.cells" "$WORK/export.cells"; then
  echo "OK: the cells are equal: the exported text holds all $COUNT filled cells of" \
    "$(basename "$RANGE") ($ROWS rows × $COLUMNS columns), each as it was."
else
  echo "FAILED: the cells differ (row, column, text; < the range, > the export):"
  diff "$WORK/range.cells" "$WORK/export.cells" | visible || true
  exit 1
fi
