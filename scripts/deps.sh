#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, by name.
# Does nothing when all of them are present already.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  nlohmann-json3-dev libglm-dev zlib1g-dev  # zlib: the screenshots' PNG encoder
  libgtest-dev libgmock-dev libbenchmark-dev
  libtweeny-dev  # header-only: the engine benchmark's measure for its tweens
  fonts-dejavu-core wamerican wamerican-huge
  clang libclang-rt-14-dev  # the fuzz targets: clang-14 only recommends libFuzzer's runtime
)
if [[ "${ZEPHYRTILES_WITH_XVFB:-0}" == 1 ]]; then packages+=(xvfb x11-apps); fi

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
