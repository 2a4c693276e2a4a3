#!/usr/bin/env bash
# Builds a release of the game and packs it as a Debian package under build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DPENNYWICK_TESTS=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build/package -j"$(nproc)" --target pennywick
(cd build/package && cpack -G DEB)
ls -l build/package/*.deb
