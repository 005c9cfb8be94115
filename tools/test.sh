#!/usr/bin/env bash
# Installs what the tests need, then builds and runs every test three ways,
# each a preset of CMakePresets.json: the normal build (release), an
# AddressSanitizer + UndefinedBehaviorSanitizer build (asan-ubsan), and a
# ThreadSanitizer build of the programs whose tests run threads (tsan).
# Warnings are errors here. The normal build runs first on every core; the two
# sanitizer builds then run side by side, sharing the cores. Prints the wall
# time of each stage; fails when any build or test fails.
#
#   JOBS=N              cores to use (default: all)
#   CMAKE_CXX_COMPILER_LAUNCHER=ccache
#                       caches objects across runs; the precompiled headers
#                       then need CCACHE_SLOPPINESS as set below.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
cd "$root"

jobs="${JOBS:-$(nproc)}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

# Configures, builds and tests one preset with the given number of jobs.
run_preset() {
  local name="$1" jobs="$2"
  cmake --preset "$name" -DWERROR=ON >/dev/null
  cmake --build --preset "$name" -j "$jobs"
  ctest --preset "$name" -j "$jobs"
}

# Runs a preset and prints its wall time; the output goes to the terminal, or
# to a log file that is shown at the end when one is given.
stage() {
  local name="$1" jobs="$2" log="${3:-}" start=$SECONDS status=0
  if [ -n "$log" ]; then
    run_preset "$name" "$jobs" >"$log" 2>&1 || status=$?
  else
    echo "== $name =="
    run_preset "$name" "$jobs" || status=$?
  fi
  local verdict=passed
  [ "$status" -eq 0 ] || verdict=FAILED
  echo "== $name: $verdict in $(( SECONDS - start )) s of wall time"
  return "$status"
}

total_start=$SECONDS
stage release "$jobs"

# The sanitizer builds side by side. The address build compiles everything
# and runs on every core; the thread build, only the threaded programs, adds
# half as many jobs again: with fewer it is the last to finish, its few jobs
# running alone on a machine that has gone idle.
mkdir -p build
sanitizers_start=$SECONDS
tsan_jobs=$(( jobs / 2 > 0 ? jobs / 2 : 1 ))
asan_jobs=$jobs
stage asan-ubsan "$asan_jobs" build/asan-ubsan.log & asan_pid=$!
stage tsan "$tsan_jobs" build/tsan.log & tsan_pid=$!
failed=0
wait "$asan_pid" || failed=1
wait "$tsan_pid" || failed=1
for name in asan-ubsan tsan; do
  echo "== $name log =="
  cat "build/$name.log"
done
echo "== sanitizer builds: $(( SECONDS - sanitizers_start )) s of wall time"
echo "== all stages: $(( SECONDS - total_start )) s of wall time"
if [ "$failed" -ne 0 ]; then
  echo "A sanitizer build failed."
  exit 1
fi
echo "All test builds passed."
