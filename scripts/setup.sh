#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing), then configures and builds:
# scripts/setup.sh in build/ for developers, scripts/setup.sh release in build-release/ for players.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev
  xvfb xdotool python3 clang-format)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# "release": the players' build (optimised, no debug information, no tests) in build-release/; otherwise
# the developers' build (RelWithDebInfo, with tests and benchmarks) in build/.
if [ "${1:-}" = "release" ]; then
  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DFLAKSTORM_TESTS=OFF -DFLAKSTORM_BENCH=OFF >/dev/null
  cmake --build build-release -j"$(nproc)"
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$(nproc)"
fi
