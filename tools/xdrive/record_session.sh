#!/usr/bin/env bash
# Plays a short session of the real game with --record on an X display, driven by xdotool
# (a new slot into lesson 1, a few turns, the wheel, the F key, then the window closed as a
# window manager closes it), replays the recorded script with the scenario runner and compares
# the game's log with the replay's.
#
#   tools/xdrive/record_session.sh GAME RUNNER OUTDIR
#
# DISPLAY must be set. Needs xdotool, ImageMagick's import, a C compiler and Xlib's headers. The script ends with
# status 0 when the two logs are equal.
set -euo pipefail
cd "$(dirname "$0")/../.."
game=$(realpath "$1")
runner=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"
cc -O2 -o "$out/close_window" tools/xdrive/close_window.c -lX11
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
docs=$(mktemp -d)
log="$docs/Pennywick/Pennywick.log"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$docs"' EXIT

at() {
    awk -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", x * 1920 / 1366 + 960, 540 - y * 1080 / 768 }'
}
move() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2")
    sleep 0.2
}
# A hand's click: the release comes a tenth of a second after the press.
click() {
    move "$1" "$2"
    xdotool mousedown "$3"
    sleep 0.1
    xdotool mouseup "$3"
    sleep 0.3
}
press() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
    sleep 0.3
}
wait_log() {
    for _ in $(seq 1 "${2:-600}"); do
        grep -q "$1" "$log" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "never logged: $1" >&2
    return 1
}

XDG_DOCUMENTS_DIR="$docs" "$game" --record "$out/session.txt" >"$out/stdout.txt" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
    xdotool search --name '^Pennywick$' >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 1.5
xdotool key Escape             # skip the pictures, an instant press
wait_log "Loading frames: "
sleep 4
xdotool key f                  # windowed and back, instant presses
sleep 1
xdotool key f
sleep 1
click -350 80 1                # play
sleep 1
click 300 0 1                  # an empty slot: the name entry
press Right
press Return
wait_log "Tutorial step: 1"
sleep 2
click 57 139 1                 # the minion
wait_log "Tutorial step: 2" 50
click -125 192 3               # room 3
wait_log "Tutorial step: 3" 50
press space                    # end the turn
wait_log "Tutorial step: 4" 100
sleep 4
click -177 136 1               # the minion in room 3
click -132 -30 3               # room 5, beside the bridge
xdotool click 4                # the wheel, one notch each way
sleep 0.5
xdotool click 5
press space
sleep 6
move -200 100
move 100 -100
move 300 200
sleep 1
import -window root "$out/game_before_close.png" 2>/dev/null || true
"$out/close_window" Pennywick
for _ in $(seq 1 400); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
wait "$pid" || echo "the game ended with status $?"
pid=""
cp "$log" "$out/game.log"

XDG_DOCUMENTS_DIR="$docs/replay" "$runner" --headless --verbose "$out/session.txt" \
    >"$out/replay.txt" 2>&1 || echo "the replay failed"
sed -n 's/^  log| //p' "$out/replay.txt" >"$out/replay.log"
echo "$(wc -l <"$out/session.txt") lines recorded; game log $(wc -l <"$out/game.log") lines," \
    "replay log $(wc -l <"$out/replay.log") lines"
tail -1 "$out/replay.txt"
diff "$out/game.log" "$out/replay.log" && echo "the logs are equal"
