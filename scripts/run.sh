#!/usr/bin/env bash
# Builds the game and starts it. Any arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target velmorix
exec ./build/release/velmorix "$@"
