#!/usr/bin/env bash
# Runs tolvik on the bundled sample drawings, the way Jw_cad would: a copy of the program in a
# fresh folder with the exchange file JWC_TEMP.TXT beside it. The window is drawn on stderr and
# answered through stdin; without a display the clipboard text arrives on stdout.
#   1. JWC_TEMP.TXT            a work schedule in Shift-JIS (CP932), answered with OK
#   2. parts_utf8/JWC_TEMP.TXT a parts list in UTF-8 with BOM, with the quote option ticked
# Usage: examples/demo.sh [BIN_DIR]   (BIN_DIR holds tolvik; default build/release/bin)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BIN=${1:-$HERE/../build/release/bin}
if [ ! -x "$BIN/tolvik" ]; then
  echo "no tolvik in $BIN: build it first (cmake --preset release && cmake --build --preset release)" >&2
  exit 1
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Shows text with its TABs as ⇥ and CR LF as ↵, as the clipboard holds it.
visible() { sed -e 's/\t/⇥/g' -e 's/\r$/↵/'; }
hex() { od -An -tx1 -v "$1" | sed 's/^ */    /'; }

run_sample() {  # run_sample TITLE SAMPLE_FILE ENCODING STDIN
  local title=$1 sample=$2 encoding=$3 input=$4
  local dir="$WORK/$(basename "$(dirname "$sample")")"
  mkdir -p "$dir"
  cp "$BIN/tolvik" "$sample" "$dir/"
  echo
  echo "================================================================"
  echo "  $title"
  echo "  folder: $dir   input: $(basename "$sample") ($encoding)"
  echo "  stdin:  $(printf '%q' "$input")"
  echo "================================================================"
  printf '%b' "$input" | env -u DISPLAY -u WAYLAND_DISPLAY "$dir/tolvik" >"$dir/clipboard.txt"
  echo
  echo "--- clipboard text (stdout; ⇥ = TAB, ↵ = CR LF) ---"
  visible <"$dir/clipboard.txt"
  echo
  echo "--- JWC_TEMP.TXT written back for Jw_cad ($encoding) ---"
  if [ "$encoding" = CP932 ]; then iconv -f CP932 -t UTF-8 "$dir/JWC_TEMP.TXT"; else cat "$dir/JWC_TEMP.TXT"; fi | visible
  hex "$dir/JWC_TEMP.TXT"
  echo
  echo "--- tolvik.dat (window position and quote option) ---"
  visible <"$dir/tolvik.dat"
  hex "$dir/tolvik.dat"
}

run_sample "Work schedule: OK" "$HERE/JWC_TEMP.TXT" CP932 'ok\n\n'
run_sample "Parts list: tick the quote option, then OK" "$HERE/parts_utf8/JWC_TEMP.TXT" \
  "UTF-8 with BOM" 'toggle\nok\n\n'
