#!/usr/bin/env bash
# Build and run every test, then again with AddressSanitizer and UndefinedBehaviorSanitizer, then
# a short run of each fuzz target.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
# The window tests run on a virtual X display; without one they are skipped.
export ZEPHYRTILES_WITH_XVFB=1
"$root/scripts/deps.sh" test
jobs=$(nproc)
werror=OFF
if [[ "${CI:-}" == "true" ]]; then werror=ON; fi

run_suite() {
  local build=$1; shift
  cmake -S "$root" -B "$build" -G Ninja -DZEPHYRTILES_WERROR=$werror "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
  (cd "$build" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
     ctest --output-on-failure -j "$jobs" --timeout 300)
}

echo "== tests (RelWithDebInfo)"
run_suite "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== web build, in headless Chromium as a phone"
ZEPHYRTILES_NATIVE_BUILD="$root/build/test" WEB_JOBS=$jobs "$root/tests/web/run.sh"
echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DZEPHYRTILES_SANITIZE=ON
echo "== fuzz targets (libFuzzer + AddressSanitizer + UndefinedBehaviorSanitizer, a short run)"
ZEPHYRTILES_WERROR=$werror FUZZ_JOBS=$jobs "$root/tools/fuzz.sh" 3000
