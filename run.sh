#!/usr/bin/env bash
# Build the game (Release) and run it, passing every argument on: ./run.sh [ARGS]
# ./run.sh --web [PORT]: build the browser version into build/web and serve it on 127.0.0.1.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
if [[ "${1:-}" == "--web" ]]; then
  site=$("$root/scripts/web-build.sh" | tail -1)
  exec python3 "$root/web/serve.py" "$site" "${2:-8080}"
fi
"$root/scripts/deps.sh" play
build="$root/build/release"
if [[ ! -f "$build/build.ninja" ]]; then
  # Only what playing needs: the tests and benchmarks need the packages ./test.sh installs.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPHYRTILES_TESTS=OFF >/dev/null
fi
# The game's target holds all that `cmake --install` installs: the icon, the manual page.
cmake --build "$build" --target zephyrtiles >&2
exec "$build/zephyrtiles" "$@"
