#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it from the repository folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPENNYWICK_TESTS=OFF
cmake --build build/release -j"$(nproc)" --target pennywick
exec ./build/release/pennywick
