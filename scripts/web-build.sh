#!/usr/bin/env bash
# Builds the game for the browser into build/web (the page, its .js, .wasm and packed assets, the
# manifest, the icons and the service worker): scripts/web-build.sh
# SDL2, FreeType and SDL2_ttf for the browser are built once into build/web-sysroot. The icons are
# drawn by the game's own renderer (make_icon) from a desktop build: $ZEPHYRTILES_NATIVE_BUILD, else
# build/release.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" web
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}  # the default python3 can be a slow shim
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}        # emcc's optimiser needs Debian's acorn
jobs=${WEB_JOBS:-$(nproc)}

sysroot="$root/build/web-sysroot"
WEB_JOBS=$jobs "$root/scripts/web-sysroot.sh" "$sysroot"

native=${ZEPHYRTILES_NATIVE_BUILD:-$root/build/release}
if [[ ! -f "$native/build.ninja" ]]; then
  cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPHYRTILES_TESTS=OFF >/dev/null
fi
cmake --build "$native" -j "$jobs" --target make_icon zephyrtiles >&2
# The page opens its packed assets without drawing each of the game's characters with the font (a
# fifth of a second in the browser, before the first frame); the desktop game checks them here,
# font and all, before they are packed, and a broken asset stops the build.
check=$(mktemp -d)
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$native/zephyrtiles" --headless --assets "$root/assets" \
  --data-dir "$check" --script /dev/null || { rm -rf "$check"; exit 1; }
rm -rf "$check"
icons="$root/build/web-icons"
mkdir -p "$icons"
for size in 192 512; do
  "$native/make_icon" "$root/assets" "$icons/icon-$size.png" "$size" >/dev/null
done

cmakebuild="$root/build/web-cmake"
if [[ ! -f "$cmakebuild/Makefile" ]]; then
  emcmake cmake -S "$root/web" -B "$cmakebuild" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    "-DZEPHYRTILES_WEB_SYSROOT=$sysroot" "-DZEPHYRTILES_WEB_ICONS=$icons" \
    "-DZEPHYRTILES_WEB_SITE=$root/build/web" >/dev/null
fi
cmake --build "$cmakebuild" -j "$jobs" >&2
echo "$root/build/web"
