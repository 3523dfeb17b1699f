#!/usr/bin/env bash
# Regenerates the pictures of the two windows that the README shows, from the Windows build run
# under Wine on a private X server (the Wine suites' screenshot mode):
#   docs/screenshot.png           tolvik.exe as it opens on a table
#   docs/tolvik-draw-window.png   tolvik-draw.exe with a copied range previewed
#
#   scripts/screenshots.sh [BIN_DIR]   (default build/windows/bin: cmake --preset windows, then
#                                       cmake --build --preset windows)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=$(readlink -f "${1:-$ROOT/build/windows/bin}")
for exe in tolvik.exe tolvik-draw.exe; do
  [ -f "$BIN/$exe" ] ||
    { echo "no $exe in $BIN (cmake --preset windows && cmake --build --preset windows)" >&2; exit 1; }
done
bash "$ROOT/tests/wine/tolvik_e2e.sh" "$BIN" screenshot "$ROOT/docs/screenshot.png"
bash "$ROOT/tests/wine/tolvik_draw_e2e.sh" "$BIN" screenshot "$ROOT/docs/tolvik-draw-window.png"
echo "saved docs/screenshot.png and docs/tolvik-draw-window.png"
