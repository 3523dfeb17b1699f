#!/usr/bin/env bash
# Demo: builds the Linux programs and runs them on the bundled sample exchange file.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -x examples/demo.sh ]; then
  exec examples/demo.sh build/release/bin
fi
exec build/release/bin/jwc dump examples/JWC_TEMP.TXT
