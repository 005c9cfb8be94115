#!/usr/bin/env bash
# Installs what the tests need, then builds and runs every test three ways:
# a normal build, an AddressSanitizer + UndefinedBehaviorSanitizer build, and a
# ThreadSanitizer build of the tests that run threads. Fails when any fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
jobs="$(nproc)"

# Test executables whose tests use threads; they also run under TSan.
THREADED_TESTS=(sdk platform plugin_bridge net core level_data)

configure_and_test() {
  local name="$1" sanitize="$2"; shift 2
  local build="$root/build/$name"
  echo "== $name build =="
  # Benchmarks are built once, in the normal build; sanitizer builds skip them.
  local bench=ON
  [ -n "$sanitize" ] && bench=OFF
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE="$sanitize" \
    -DBUILD_TESTING=ON -DBUILD_BENCHMARKS="$bench" >/dev/null
  if [ "$#" -gt 0 ]; then
    local targets=()
    for t in "$@"; do targets+=("test_$t"); done
    cmake --build "$build" -j "$jobs" --target "${targets[@]}"
    local regex
    regex="^($(IFS='|'; echo "$*"))\$"
    ctest --test-dir "$build" --output-on-failure -j "$jobs" -R "$regex"
  else
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
  fi
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1"

configure_and_test normal ""
configure_and_test asan address
configure_and_test tsan thread "${THREADED_TESTS[@]}"
echo "All test builds passed."
