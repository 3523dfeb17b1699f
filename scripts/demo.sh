#!/usr/bin/env bash
# Demo: installs and builds only the two Linux programs (no tests), then runs the round trip
# spreadsheet range -> drawing -> spreadsheet text of examples/demo.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --demo
cmake --preset demo >/dev/null
cmake --build --preset demo -j "$(nproc)"
exec examples/demo.sh build/demo/bin
