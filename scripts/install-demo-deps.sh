#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and run the demo: only the compiler and the
# build tools of the two programs (scripts/install-deps.sh installs everything the tests need).
# The demo's other tools (iconv, awk, mktemp, timeout) are in every Debian base system.
# Needs root when something is missing.
set -euo pipefail
PACKAGES=(cmake g++ make)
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
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
