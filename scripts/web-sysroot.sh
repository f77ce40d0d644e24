#!/usr/bin/env bash
# Builds SDL2, FreeType and SDL2_ttf for the browser from Debian's source packages into a sysroot
# that the web build links against: scripts/web-sysroot.sh SYSROOT
# Emscripten's own ports download their sources, which these machines cannot; Debian's archive is
# reachable. The sources are fetched through an apt configuration of this script's own, so the
# machine's apt sources stay as they are. Nothing is done (nor fetched) when the sysroot was built
# by this same script; its record names the source versions it was built from.
set -euo pipefail
sysroot=$(realpath -m "$1")
work="$sysroot.work"
mkdir -p "$work/lists/partial"

# The main archive's URI as the machine's own apt sources give it.
uri=""
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -f $f ]] || continue
  uri=$(awk '/^URIs:/ {print $2; exit}' "$f")
  [[ -n $uri && $uri != *security* ]] && break
  uri=""
done
if [[ -z $uri && -f /etc/apt/sources.list ]]; then
  uri=$(awk '$1 == "deb" && $0 !~ /security/ {for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' /etc/apt/sources.list)
fi
[[ -n $uri ]] || { echo "web-sysroot: no Debian archive in /etc/apt sources" >&2; exit 1; }
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
cat >"$work/sources.list" <<SRC
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite main
SRC
apt_opts=(-o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$work/lists" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)

packages=(libsdl2 freetype libsdl2-ttf)
stamp="$sysroot/.built-by"
script_hash=$(sha256sum "$0" | cut -d' ' -f1)
if [[ -f $stamp ]] && head -1 "$stamp" | grep -qx "$script_hash"; then
  exit 0
fi

echo "== building SDL2, FreeType, SDL2_ttf for the browser into $sysroot (once)" >&2
rm -rf "$sysroot" "$work/src" "$work/build"
mkdir -p "$work/src" "$work/build" "$sysroot"
apt-get "${apt_opts[@]}" update -qq
(cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only -qq "${packages[@]}" >/dev/null)
for dsc in "$work"/src/*.dsc; do
  (cd "$work/src" && dpkg-source --no-check -x "$dsc" >/dev/null)
done
src_of() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
common=(-G "Unix Makefiles" -DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_INSTALL_PREFIX=$sysroot"
  "-DCMAKE_FIND_ROOT_PATH=$sysroot"
  "-DCMAKE_TRY_COMPILE_PLATFORM_VARIABLES=CMAKE_C_COMPILER_VERSION;CMAKE_CXX_COMPILER_VERSION;EMSCRIPTEN_VERSION")
build() {
  local name=$1 src=$2; shift 2
  emcmake cmake -S "$src" -B "$work/build/$name" "${common[@]}" "$@" >"$work/build/$name.log" 2>&1 ||
    { tail -30 "$work/build/$name.log" >&2; exit 1; }
  cmake --build "$work/build/$name" -j "${WEB_JOBS:-4}" >>"$work/build/$name.log" 2>&1 &&
    cmake --install "$work/build/$name" >>"$work/build/$name.log" 2>&1 ||
    { tail -30 "$work/build/$name.log" >&2; exit 1; }
}
off=()
for o in SDL_JOYSTICK SDL_HAPTIC SDL_HIDAPI SDL_SENSOR SDL_POWER SDL_DISKAUDIO SDL_DUMMYAUDIO \
         SDL_DUMMYVIDEO SDL_OFFSCREEN SDL_THREADS SDL_PTHREADS SDL_SHARED SDL_TEST; do
  off+=("-D$o=OFF")
done
build sdl2 "$(src_of libsdl2)" -DSDL_STATIC=ON "${off[@]}" &
sdl_pid=$!
build freetype "$(src_of freetype)" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
freetype_pid=$!
wait "$sdl_pid"
wait "$freetype_pid"
build sdl2_ttf "$(src_of libsdl2-ttf)" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
{
  echo "$script_hash"
  for dsc in "$work"/src/*.dsc; do basename "$dsc" .dsc; done
} >"$stamp"
rm -rf "$work/src" "$work/build"
