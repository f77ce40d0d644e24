#!/usr/bin/env bash
# Build the game (Release) and run it, passing every argument on: ./run.sh [ARGS]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
build="$root/build/release"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target zephyrtiles >&2
exec "$build/zephyrtiles" "$@"
