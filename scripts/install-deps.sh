#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, test and demo Tolvik. Needs root when
# something is missing.
#
#   scripts/install-deps.sh          everything the tests need (the README's test command)
#   scripts/install-deps.sh --demo   only what the demo builds and runs: the compiler and the
#                                    build tools of the two programs (its other tools, iconv,
#                                    awk, mktemp and timeout, are in every Debian base system)
set -euo pipefail
PACKAGES=(cmake g++ make python3 libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix wine wine64 xvfb xdotool imagemagick fonts-ipafont-gothic locales zip
  libreoffice-calc-nogui python3-uno hyperfine time ccache lld)
OPTIONS=()
if [ "${1:-}" = --demo ]; then
  PACKAGES=(cmake g++ make)
  OPTIONS=(--no-install-recommends)
fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${OPTIONS[@]}" "${missing[@]}"
fi
