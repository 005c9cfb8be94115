#!/usr/bin/env bash
# Installs what the game needs, builds it and runs it.
# Extra arguments go to the game (e.g. --headless --frames 300 --data-dir DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target ropegame
exec "$build/app/ropegame" "$@"
