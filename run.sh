#!/usr/bin/env bash
# Build the game (Release) and run it, passing every argument on: ./run.sh [ARGS]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh" play
build="$root/build/release"
if [[ ! -f "$build/build.ninja" ]]; then
  # Only what playing needs: the tests and benchmarks need the packages ./test.sh installs.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPHYRTILES_TESTS=OFF >/dev/null
fi
# The game's target holds all that `cmake --install` installs: the icon, the manual page.
cmake --build "$build" --target zephyrtiles >&2
exec "$build/zephyrtiles" "$@"
