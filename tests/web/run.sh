#!/usr/bin/env bash
# Builds the web version and runs its browser tests in headless Chromium: tests/web/run.sh [OUT]
# The driver, puppeteer-core, comes from npm once into build/web-node, without a browser of its
# own (the tests use the system's Chromium). Screenshots and figures go to OUT (build/web-test).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/web-test}
site=$("$root/scripts/web-build.sh" | tail -1)
node_dir="$root/build/web-node"
puppeteer_version=24.10.0  # the newest that runs on Debian's node 18
if [[ ! -f "$node_dir/node_modules/puppeteer-core/package.json" ]] ||
   ! grep -q "\"version\": \"$puppeteer_version\"" "$node_dir/node_modules/puppeteer-core/package.json"; then
  mkdir -p "$node_dir"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$node_dir" --no-audit --no-fund --loglevel=error \
    "puppeteer-core@$puppeteer_version" >&2
fi
NODE_PATH="$node_dir/node_modules" node "$root/tests/web/browser-test.js" "$site" "$out"
