#!/usr/bin/env bash
# Installs every Debian package the build, the game, the tests and the benchmarks use.
# Idempotent: packages already present are skipped, and the package lists are refreshed
# only when something has to be installed.
set -euo pipefail

packages=(
  # tool-chain
  build-essential cmake ninja-build pkg-config lld clang libclang-rt-14-dev clang-format python3
  # platform: window, GL, audio, virtual display for headless GL
  libsdl2-dev libsdl2-mixer-dev libgl-dev libgles-dev libegl-dev mesa-common-dev
  libgl1-mesa-dri xvfb xauth
  # physics, maths, data formats, crypto, text, networking, command line, debug UI
  libbullet-dev libglm-dev nlohmann-json3-dev libbson-dev libssl-dev libfmt-dev
  libstb-dev fonts-dejavu-core libcpp-httplib-dev libcli11-dev libimgui-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)
# `deps.sh fuzz` also installs clang 16, the compiler of the fuzz build and of `make clang`, which `make test` does not need.
if [ "${1:-}" = fuzz ]; then packages+=(clang-16 libclang-rt-16-dev); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all ${#packages[@]} packages present"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

echo "deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
