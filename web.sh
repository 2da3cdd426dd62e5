#!/usr/bin/env bash
# The browser build. ./web.sh builds it into build-web/ (installing what is missing and building the
# web libraries once into build-web-deps/); ./web.sh serve [PORT] serves it on localhost; ./web.sh test
# runs the browser test in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(emscripten cmake make dpkg-dev python3 libsdl2-dev libbox2d-dev nlohmann-json3-dev)
TEST_PACKAGES=(chromium nodejs npm)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  # npm may come with the nodejs package itself (as from NodeSource): then it is not missing.
  if command -v npm >/dev/null; then missing=("${missing[@]/npm/}"); fi
  missing=($(printf '%s\n' "${missing[@]}" | grep -v '^$' || true))
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  install_missing "${PACKAGES[@]}"
  # Debian's emscripten runs its JavaScript tools with Debian's node modules (acorn); a Node.js from
  # elsewhere does not look in their folder by itself.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  scripts/web-deps.sh
  local prefix="$PWD/build-web-deps/prefix"
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DFLAKSTORM_TESTS=OFF -DFLAKSTORM_BENCH=OFF \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
  cmake --build build-web -j"$(nproc)"
  echo "web: build-web/ is ready; ./web.sh serve plays it at http://localhost:8080/"
}

case "${1:-build}" in
  build) build ;;
  serve)
    [ -f build-web/flakstorm.wasm ] || build
    exec python3 build-web/serve.py "${2:-8080}" ;;
  test)
    [ -f build-web/flakstorm.wasm ] || build
    install_missing "${TEST_PACKAGES[@]}"
    (cd web/test && npm ci --no-audit --no-fund --silent)
    exec node web/test/browser-test.mjs ;;
  *) echo "usage: ./web.sh [build|serve [PORT]|test]" >&2; exit 2 ;;
esac
