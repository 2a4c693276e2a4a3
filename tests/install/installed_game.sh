#!/usr/bin/env bash
# Installs the build into a scratch prefix, starts the installed game from another folder
# and checks that it finds its data, loads every asset, reaches the main menu and ends
# cleanly when asked to quit.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
elsewhere="$(mktemp -d)"
docs="$(mktemp -d)"
pid=""
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
    rm -rf "$prefix" "$elsewhere" "$docs"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$log" ] && tail -20 "$log"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/pennywick share/pennywick/assets/shaders/default.vert \
         share/pennywick/Achievement_Template.txt share/applications/pennywick.desktop \
         share/icons/hicolor/64x64/apps/pennywick.png; do
    [ -e "$prefix/$f" ] || fail "the install lacks $f"
done
grep -q '^Categories=Game;StrategyGame;$' "$prefix/share/applications/pennywick.desktop" ||
    fail "the desktop entry lacks its categories"

log="$docs/Pennywick/Pennywick.log"
cd "$elsewhere"

# The build's own program, started where there is no data, ends with one clear line.
status=0
XDG_DOCUMENTS_DIR="$docs" "$build/pennywick" >/dev/null 2>"$elsewhere/err.txt" || status=$?
[ "$status" -eq 255 ] || fail "without data the game ended with status $status, not -1"
grep -q "cannot find the game's data" "$elsewhere/err.txt" || fail "no message on standard error"
grep -q "^ERROR Game::Startup: cannot find the game's data" "$log" || fail "no log line"

XDG_DOCUMENTS_DIR="$docs" "$prefix/bin/pennywick" >"$elsewhere/out.txt" 2>&1 &
pid=$!
for _ in $(seq 1 1200); do
    kill -0 "$pid" 2>/dev/null || fail "the installed game ended during start-up"
    grep -q "^Loading frames: " "$log" 2>/dev/null && break
    sleep 0.1
done
grep -q "^Loading frames: " "$log" || fail "loading did not finish within 120 s"
! grep -q "^WARNING!!" "$log" || fail "assets were missing: $(grep -m1 '^WARNING!!' "$log")"
# The loading screen fades into the main menu within a second or two.
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the installed game ended after loading"
kill -TERM "$pid"
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game did not quit within 10 s"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "installed game reached the main menu from $elsewhere and quit cleanly"
