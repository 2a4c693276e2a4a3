#!/usr/bin/env bash
# Cross-builds the 64-bit Windows game and its scenario runner with mingw-w64 into
# build/windows/game and packs build/windows/pennywick-<version>-win64.zip: the executables,
# the DLLs, the data and the achievement template. Re-runnable: the libraries and the objects
# already built are reused.
set -euo pipefail
cd "$(dirname "$0")/../.."
here="$PWD"
root="$here/build/windows"
prefix="$root/deps"
out="$root/game"
jobs="${JOBS:-8}"

tools/windows/build_deps.sh
export PENNYWICK_WINDOWS_PREFIX="$prefix"

echo "== game"
cmake -S . -B "$out" -DCMAKE_TOOLCHAIN_FILE="$here/tools/windows/toolchain-mingw64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
      -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2_mixer_DIR="$prefix/lib/cmake/SDL2_mixer" \
      -DSDL2_image_DIR="$prefix/lib/cmake/SDL2_image" \
      -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
      -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libzlibstatic.a" \
      -DJPEG_INCLUDE_DIR="$prefix/include" -DJPEG_LIBRARY="$prefix/lib/libjpeg.a" \
      -DPENNYWICK_TESTS=OFF >"$root/game-configure.log" 2>&1 ||
    { tail -40 "$root/game-configure.log"; exit 1; }
cmake --build "$out" -j"$jobs" --target pennywick pennywick_scenario

# The folder a player unpacks: the game, the runner, SDL's DLLs beside them, and the data.
version=$(sed -n 's/^project(Pennywick VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name="pennywick-$version-win64"
stage="$root/stage/$name"
rm -rf "$root/stage" && mkdir -p "$stage"
cp "$out/pennywick.exe" "$out/pennywick_scenario.exe" "$stage/"
for dll in SDL2.dll SDL2_mixer.dll SDL2_image.dll; do cp "$prefix/bin/$dll" "$stage/"; done
# Any further DLL the executables or SDL's import (beyond the system's own) must be packed too.
for f in "$stage"/*.exe "$stage"/*.dll; do
    for dep in $(x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p'); do
        if [ -f "$prefix/bin/$dep" ] && [ ! -f "$stage/$dep" ]; then cp "$prefix/bin/$dep" "$stage/"; fi
    done
done
# The symbols stay in build/windows/game; the player gets the stripped copies.
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll
cp -r assets level_data Achievement_Template.txt "$stage/"
for lic in "$prefix"/share/licenses/*; do
    [ -d "$lic" ] && mkdir -p "$stage/licenses" && cp -r "$lic" "$stage/licenses/"
done
zip="$root/$name.zip"
rm -f "$zip"
(cd "$root/stage" && zip -qr -9 "$zip" "$name")
echo "Windows build: $zip ($(du -h "$zip" | cut -f1))"
