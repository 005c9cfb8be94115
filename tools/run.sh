#!/usr/bin/env bash
# Installs what the game needs, builds it and runs it.
# Extra arguments go to the game (e.g. --headless --frames 300 --data-dir DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release --target ropegame
exec "$root/build/release/app/ropegame" "$@"
