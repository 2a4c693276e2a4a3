#!/usr/bin/env bash
# Runs the Windows scenario runner under Wine on Xvfb: the headless menu script and a drawn
# one (splash, loading, main menu) must both end with status 0. Needs tools/windows/build.sh
# to have run. The Wine prefix lives in build/windows/wine, its Documents folder a real folder
# inside it, so nothing is written outside the build folder.
# Environment: DISPLAY (an X display to use; without it an Xvfb of our own is started on
# :${SMOKE_DISPLAY:-119}).
set -euo pipefail
cd "$(dirname "$0")/../.."
here="$PWD"
root="$here/build/windows"
game=$(ls -d "$root"/stage/pennywick-*-win64 2>/dev/null | head -1)
[ -n "$game" ] && [ -f "$game/pennywick_scenario.exe" ] ||
    { echo "smoke_test: no Windows build; run tools/windows/build.sh first" >&2; exit 1; }

if ! [ -x /usr/lib/wine/wine64 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y wine64
fi
wine=/usr/lib/wine/wine64
export WINEPREFIX="$root/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
       SDL_AUDIODRIVER=dummy PENNYWICK_REQUIRE_DISPLAY=1
unset XDG_DOCUMENTS_DIR

xvfb=""
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=":${SMOKE_DISPLAY:-119}"
    Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && break; sleep 0.1; done
fi

# A prefix of our own, made once: the init's server must be gone before the first real start,
# windows close at once without a window manager, and Documents is a folder of the prefix.
if ! [ -f "$WINEPREFIX/.pennywick-ready" ]; then
    rm -rf "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1
    wineserver -w
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
    users="$WINEPREFIX/drive_c/users/$(whoami)"
    for d in Documents Desktop Downloads Music Pictures Videos Templates; do
        [ -L "$users/$d" ] && rm -f "$users/$d"
        mkdir -p "$users/$d"
    done
    touch "$WINEPREFIX/.pennywick-ready"
fi
documents="$WINEPREFIX/drive_c/users/$(whoami)/Documents"
rm -rf "$documents/Pennywick"
out="$root/smoke"
rm -rf "$out" && mkdir -p "$out"
cp tests/scenarios/menus_headless.txt tools/windows/smoke_menu.txt "$out/"
wineserver -p 2>/dev/null || true

status=0
cd "$game"
for script in menus_headless smoke_menu; do
    start=$(date +%s%N)
    if "$wine" ./pennywick_scenario.exe --out 'Z:'"$out" "Z:$out/$script.txt" >"$out/$script.log" 2>&1; then
        result=passed
    else
        result="FAILED (status $?)"
        status=1
    fi
    tenths=$((($(date +%s%N) - start) / 100000000))
    echo "smoke_test: $script under Wine $result in $((tenths / 10)).$((tenths % 10)) s"
    tail -3 "$out/$script.log" | tr -d '\r'
done
# The drawn run found its save folder through the system's known Documents folder.
if [ -f "$documents/Pennywick/Pennywick.log" ]; then
    echo "smoke_test: the log is in the prefix's Documents\\Pennywick"
else
    echo "smoke_test: FAILED no Pennywick.log in $documents/Pennywick" >&2
    status=1
fi
[ -f "$out/windows_menu.png" ] && echo "smoke_test: main menu screenshot $out/windows_menu.png"
exit $status
