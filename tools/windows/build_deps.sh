#!/usr/bin/env bash
# Cross-builds the libraries the Windows game needs (SDL2, SDL2_mixer with its own MP3
# decoder, SDL2_image on libpng, zlib and libjpeg-turbo) from Debian's own source packages
# into build/windows/deps. Re-runnable: a library already installed there is skipped.
set -euo pipefail
cd "$(dirname "$0")/../.."
here="$PWD"
root="$here/build/windows"
src="$root/src"
prefix="$root/deps"
apt="$root/apt"
export PENNYWICK_WINDOWS_PREFIX="$prefix"
toolchain="$here/tools/windows/toolchain-mingw64.cmake"
jobs="${JOBS:-8}"

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
need=()
for p in g++-mingw-w64-x86-64 nasm dpkg-dev cmake zip; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${need[@]}"
fi

# Source packages through a sources list of our own, so the system's stays as it is.
mkdir -p "$apt/lists/partial" "$apt/sources.list.d" "$src" "$prefix"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed 's/^Types: deb$/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
done
aptopts=(-o "Dir::Etc::sourceparts=$apt/sources.list.d" -o "Dir::Etc::sourcelist=/dev/null"
         -o "Dir::State::Lists=$apt/lists" -o "APT::Sandbox::User=root")
[ -n "$(ls -A "$apt/lists" 2>/dev/null | grep -v partial)" ] || apt-get "${aptopts[@]}" update

# fetch <source package> [fallback version]: unpacks it under $src/<package>/ once.
fetch() {
    local pkg="$1" fallback="${2:-}"
    [ -d "$src/$pkg/tree" ] && return 0
    rm -rf "$src/$pkg" && mkdir -p "$src/$pkg"
    (cd "$src/$pkg" && { apt-get "${aptopts[@]}" source --download-only "$pkg" ||
        { [ -n "$fallback" ] && apt-get "${aptopts[@]}" source --download-only "$pkg=$fallback"; }; })
    (cd "$src/$pkg" && dpkg-source --no-check -x ./*.dsc tree >/dev/null)
}

# cmake_build <name> <source folder> <cmake options...>
cmake_build() {
    local name="$1" dir="$2"
    shift 2
    [ -f "$prefix/.done-$name" ] && return 0
    echo "== $name"
    cmake -S "$dir" -B "$root/obj/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
          -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
          -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$root/obj-$name.log" 2>&1 ||
        { tail -30 "$root/obj-$name.log"; exit 1; }
    cmake --build "$root/obj/$name" -j"$jobs" >>"$root/obj-$name.log" 2>&1 ||
        { tail -30 "$root/obj-$name.log"; exit 1; }
    cmake --install "$root/obj/$name" >>"$root/obj-$name.log" 2>&1
    touch "$prefix/.done-$name"
}

fetch zlib 1:1.2.13.dfsg-1
# Debian's zlib source drops win32/; windres still wants a resource script.
mkdir -p "$src/zlib/tree/win32"
[ -s "$src/zlib/tree/win32/zlib1.rc" ] || cat >"$src/zlib/tree/win32/zlib1.rc" <<'RC'
1 VERSIONINFO
FILEVERSION 1,2,13,0
PRODUCTVERSION 1,2,13,0
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904E4"
    BEGIN
      VALUE "FileDescription", "zlib data compression library\0"
      VALUE "FileVersion", "1.2.13\0"
    END
  END
END
RC
cmake_build zlib "$src/zlib/tree"

fetch libpng1.6 1.6.39-2+deb12u5
cmake_build libpng "$src/libpng1.6/tree" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libzlibstatic.a"

fetch libjpeg-turbo
cmake_build libjpeg "$src/libjpeg-turbo/tree" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=OFF

fetch libsdl2
cmake_build sdl2 "$src/libsdl2/tree" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF

fetch libsdl2-mixer
cmake_build sdl2_mixer "$src/libsdl2-mixer/tree" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVPACK=OFF \
    -DSDL2_DIR="$prefix/cmake"

fetch libsdl2-image
cmake_build sdl2_image "$src/libsdl2-image/tree" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_PNG_SHARED=OFF \
    -DSDL2IMAGE_JPG_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
    -DZLIB_LIBRARY="$prefix/lib/libzlibstatic.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DJPEG_LIBRARY="$prefix/lib/libjpeg.a" -DJPEG_INCLUDE_DIR="$prefix/include" \
    -DSDL2_DIR="$prefix/cmake"
echo "Windows libraries are in $prefix"
