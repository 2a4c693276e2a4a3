#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole test suite, drawn tests under Xvfb; then
# builds the fuzz targets with clang and runs each for a short time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
cmake -S . -B build/tests -DCMAKE_BUILD_TYPE=Debug -DPENNYWICK_SANITIZE=ON -DPENNYWICK_WERROR=ON
cmake --build build/tests -j"$(nproc)"
# The fuzz targets: a second build with clang, the core instrumented for libFuzzer.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPENNYWICK_FUZZ=ON
cmake --build build/fuzz -j"$(nproc)"

# Mesa frees some memory it got from operator new with free(); X11 and Mesa keep allocations
# for the life of the process, so leak checking stays off here.
export ASAN_OPTIONS="alloc_dealloc_mismatch=0:detect_leaks=0:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Keep save files of test runs away from the user's own Documents folder.
export XDG_DOCUMENTS_DIR="$(mktemp -d)"

xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=:97
    Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 50); do
        xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && break
        sleep 0.1
    done
fi
export PENNYWICK_REQUIRE_DISPLAY=1
status=0
ctest --test-dir build/tests --output-on-failure -j"$(nproc)" || status=$?
# Each fuzz target runs for a short bounded time (PENNYWICK_FUZZ_SECONDS, 20) on its corpus.
ctest --test-dir build/fuzz --output-on-failure -j"$(nproc)" || status=$?
[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
exit $status
