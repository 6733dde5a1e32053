#!/usr/bin/env bash
# Builds the game and the level solver, then starts the game. Any arguments go to the game
# (try --help); file names among them mean the folder you run this from, as usual.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
(
  cd "$root"
  cmake --preset release >/dev/null
  cmake --build --preset release --target velmorix level-solver >&2
)
exec "$root/build/release/velmorix" "$@"
