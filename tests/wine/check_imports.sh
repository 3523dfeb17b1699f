#!/usr/bin/env bash
# The shipped programs must run from a bare folder: they may import only DLLs every Windows
# has, never the MinGW runtime (libstdc++-6, libgcc_s_seh-1, libwinpthread-1).
#   check_imports.sh BIN_DIR
set -euo pipefail
BIN=${1:?usage: check_imports.sh BIN_DIR}
OBJDUMP=${OBJDUMP:-x86_64-w64-mingw32-objdump}
SYSTEM_DLLS=" kernel32.dll user32.dll gdi32.dll comctl32.dll msvcrt.dll advapi32.dll shell32.dll "
status=0
for exe in tolvik.exe tolvik-draw.exe jwc.exe; do
  dlls=$("$OBJDUMP" -p "$BIN/$exe" | sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
  [ -n "$dlls" ] || { echo "$exe: no import table found"; status=1; continue; }
  for dll in $dlls; do
    case $SYSTEM_DLLS in
      *" $dll "*) ;;
      *) echo "$exe imports $dll, which is not a system DLL"; status=1 ;;
    esac
  done
  echo "$exe imports: $(echo "$dlls" | tr '\n' ' ')"
done
exit $status
