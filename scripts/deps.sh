#!/usr/bin/env bash
# Installs the Debian packages the game needs, by name:
#   scripts/deps.sh [play]  what building and playing the game needs (./run.sh)
#   scripts/deps.sh test    that and what the tests, benchmarks, fuzzing and packaging need
#                           (./test.sh)
#   scripts/deps.sh web     what the web build and its browser tests need (./run.sh --web)
# Does nothing when all of them are present already.
set -euo pipefail
set_name=${1:-play}

play=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev
  libfreetype-dev  # the font's check at start
  nlohmann-json3-dev libglm-dev zlib1g-dev  # zlib: the screenshots' PNG encoder
)
tests=(
  libsdl2-image-dev  # the tests read screenshots back
  libgtest-dev libgmock-dev libbenchmark-dev
  libtweeny-dev  # header-only: the engine benchmark's measure for its tweens
  wamerican wamerican-huge  # the dictionary generator's word lists
  wamerican-small wordnet-base  # the common words' list and their ranking (make_common_words)
  clang libclang-rt-14-dev  # the fuzz targets: clang-14 only recommends libFuzzer's runtime
  # The .deb and its install test: dpkg-shlibdeps (dpkg-dev) and file for CPack, the font the
  # package depends on, lintian to judge it.
  dpkg-dev file fonts-dejavu-core lintian
)
# The browser build: emscripten, and the game's header-only libraries; a real browser and node to
# drive it; python3 serves the page. A node of another origin (with its npm) serves as well.
web=(emscripten dpkg-dev nlohmann-json3-dev libglm-dev chromium python3 gzip)
if ! command -v node >/dev/null; then web+=(nodejs); fi
if ! command -v npm >/dev/null; then web+=(npm); fi
case $set_name in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${tests[@]}" "${web[@]}") ;;
  web) packages=("${play[@]}" "${web[@]}") ;;
  *)
    echo "usage: scripts/deps.sh [play|test|web]" >&2
    exit 2
    ;;
esac
# A virtual display for the window tests, and a window manager (openbox) with xprop (x11-utils)
# to frame the window as a desktop does.
if [[ "${ZEPHYRTILES_WITH_XVFB:-0}" == 1 ]]; then packages+=(xvfb x11-apps x11-utils openbox); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing missing packages: ${missing[*]}" >&2
sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
