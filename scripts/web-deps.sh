#!/usr/bin/env bash
# Builds the libraries the game links for WebAssembly (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, freetype,
# Box2D) from Debian's own source packages, once, into build-web-deps/prefix. A library whose stamp file
# is present is not built again; remove build-web-deps/ to start over.
# Debian's emscripten cannot fetch its own ports offline, hence the source packages.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD/build-web-deps"
PREFIX="$ROOT/prefix"
SRC="$ROOT/src"
JOBS="$(nproc)"
mkdir -p "$PREFIX" "$SRC" "$ROOT/build"

have_deb_src() {
  grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}

# Unpacks a Debian source package into $SRC (once) and prints its folder.
fetch_source() {
  local package="$1"
  local dir
  dir="$(find "$SRC" -maxdepth 1 -type d -name "${package}-[0-9]*" | head -n1)"
  if [ -z "$dir" ]; then
    (cd "$SRC" && apt-get source -qq "$package" >&2)
    dir="$(find "$SRC" -maxdepth 1 -type d -name "${package}-[0-9]*" | head -n1)"
  fi
  [ -n "$dir" ] || { echo "web-deps: no source folder for $package" >&2; exit 1; }
  echo "$dir"
}

# build NAME SOURCE-PACKAGE CMAKE-OPTIONS...: configures, builds and installs into $PREFIX once.
build() {
  local name="$1" package="$2"
  shift 2
  if [ -f "$ROOT/$name.done" ]; then return; fi
  local src
  src="$(fetch_source "$package")"
  echo "web-deps: building $name from $(basename "$src")"
  rm -rf "$ROOT/build/$name"
  emcmake cmake -S "$src" -B "$ROOT/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$ROOT/build/$name.log" 2>&1 ||
    { tail -n 30 "$ROOT/build/$name.log"; exit 1; }
  cmake --build "$ROOT/build/$name" -j"$JOBS" >>"$ROOT/build/$name.log" 2>&1 ||
    { tail -n 30 "$ROOT/build/$name.log"; exit 1; }
  cmake --install "$ROOT/build/$name" >>"$ROOT/build/$name.log" 2>&1 ||
    { tail -n 30 "$ROOT/build/$name.log"; exit 1; }
  touch "$ROOT/$name.done"
}

# apt-get source needs deb-src lines: without any, one file adds them for Debian's main archive of this
# release (the same archive and key the system already installs from).
if ! have_deb_src; then
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  if [ -z "$codename" ] || [ ! -f /usr/share/keyrings/debian-archive-keyring.gpg ]; then
    echo "web-deps: apt has no deb-src lines and this does not look like Debian; add them, then run again" >&2
    exit 1
  fi
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "web-deps: adding deb-src lines for Debian $codename (/etc/apt/sources.list.d/debian-src.sources)"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$codename" "$codename" | $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  $sudo apt-get update -qq
fi

# Without threads: the page needs no cross-origin isolation, and SDL's audio runs from the browser's
# audio callback on the main thread.
build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
build freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a"
# PNG through the built-in stb_image (and the built-in writer for screenshots), SVG through nanosvg.
build sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# Its installed config asks for libpng even with the stb backend, which needs none.
sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/' \
  "$PREFIX/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
# The game plays only chunks it synthesises itself: no music decoders.
build sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=OFF
build box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# nlohmann-json is headers only: the Debian package's headers and CMake files serve the web build too.
if [ ! -f "$ROOT/nlohmann_json.done" ]; then
  mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
  cp -r /usr/include/nlohmann "$PREFIX/include/"
  cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
  touch "$ROOT/nlohmann_json.done"
fi
echo "web-deps: libraries ready in $PREFIX"
