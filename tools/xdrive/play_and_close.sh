#!/usr/bin/env bash
# Plays the real game on an X display with instant key presses and clicks (xdotool sends the
# press and the release within microseconds), from the splash to a level and back, and closes
# the window in each state as a window manager would, timing how long the process takes to end.
#
#   tools/xdrive/play_and_close.sh GAME OUTDIR
#
# DISPLAY must be set. Needs xdotool, ImageMagick's import, a C compiler and Xlib's headers.
set -euo pipefail
cd "$(dirname "$0")/../.."
game=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
cc -O2 -o "$out/close_window" tools/xdrive/close_window.c -lX11
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Seconds to let the menu settle and a page or level come in; raise them on a busy machine,
# where the game's clock runs slower than the wall clock (a frame counts at most 0.1 s).
settle="${SETTLE:-5}"
step="${STEP:-2}"

docs=$(mktemp -d)
export XDG_DOCUMENTS_DIR="$docs"
log="$docs/Pennywick/Pennywick.log"
pid=""

start() {
    rm -f "$log"
    "$game" >>"$out/stdout.txt" 2>&1 &
    pid=$!
    for _ in $(seq 1 300); do
        xdotool search --name '^Pennywick$' >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "no game window" >&2
    return 1
}

# A virtual-screen point (1366 x 768 units, origin at the centre, y up) on the full-screen
# 1920 x 1080 window.
at() {
    awk -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", x * 1920 / 1366 + 960, 540 - y * 1080 / 768 }'
}
click() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2")
    sleep 0.05
    xdotool click 1
}
shot() { import -window root "$out/$1.png"; }
# Waits until the button at a virtual point is on screen: its grey-blue face instead of the
# brown wall behind it (the menu's buttons slide in one by one).
wait_button() {
    local x y rgb t0
    t0=$(date +%s.%N)
    read -r x y <<<"$(at "$1" "$2")"
    for _ in $(seq 1 600); do
        rgb=$(import -window root -crop "1x1+$((x - 120))+$y" txt:- 2>/dev/null | tail -1 |
            sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \3/p')
        read -r r b <<<"$rgb"
        if [ -n "${r:-}" ] && [ "$r" -gt 50 ] && [ "$b" -ge "$r" ]; then
            awk -v a="$t0" -v b="$(date +%s.%N)" -v x="$1" -v y="$2" \
                'BEGIN { printf "the button at %s, %s came after %.1f s\n", x, y, b - a }' \
                >>"$out/buttons.txt"
            return 0
        fi
        sleep 0.1
    done
    echo "the button at $1, $2 never came" >&2
    return 1
}
wait_log() {
    for _ in $(seq 1 600); do
        grep -q "$1" "$log" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "never logged: $1" >&2
    return 1
}
report() { # label, start time, exit status
    awk -v a="$2" -v b="$(date +%s.%N)" -v l="$1" -v s="$3" \
        'BEGIN { printf "%-44s ended after %.2f s, exit status %d\n", l, b - a, s }' |
        tee -a "$out/close_times.txt"
}
# Waits up to 20 s for the game to end; kills it (status 124) if it does not.
end_of_game() {
    local status=0
    for _ in $(seq 1 400); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        status=124
    else
        wait "$pid" || status=$?
    fi
    pid=""
    return "$status"
}
# Closes the window and reports how long the process took to end.
close_and_time() {
    local t0 status=0
    t0=$(date +%s.%N)
    "$out/close_window" Pennywick
    end_of_game || status=$?
    report "window closed in $1:" "$t0" "$status"
    cp "$log" "$out/log_$(echo "$1" | tr ' ' '_').txt"
}
skip_splash_to_menu() {
    sleep 1.5
    xdotool key Escape
    wait_log "Loading frames: "
    wait_button -350 80 # the menu's Play
    sleep "$step"
}
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$docs"' EXIT
: >"$out/close_times.txt"
: >"$out/stdout.txt"
: >"$out/buttons.txt"

# 1. The splash, closed on the first picture.
start
sleep 1.5
shot 01_splash_logo
close_and_time "the splash"

# 2. The splash skipped with an instant Escape, the F key, a new game, its level and back.
start
sleep 1.5
xdotool key Escape
sleep 1.2
shot 02_splash_skipped
wait_log "Loading frames: "
wait_button -350 80
sleep "$step"
shot 03_menu
before=$(grep -c "^Changed to" "$log" || true)
for _ in 1 2 3 4 5 6; do
    xdotool key f
    sleep 0.4
done
after=$(grep -c "^Changed to" "$log" || true)
echo "six instant F presses switched the display $((after - before)) times" | tee "$out/f_key.txt"
click -350 80 # Play
sleep "$step"
shot 04_slots
click 0 0 # the second slot is empty: the name entry
sleep "$step"
shot 05_name_entry
xdotool key Return
sleep "$settle"
shot 06_level
xdotool key Escape
wait_button -350 80
sleep "$step"
shot 07_back_in_menu
close_and_time "the main menu"

# 3. A level, closed while it runs.
start
skip_splash_to_menu
click -350 80
sleep "$step"
click 0 0 # the slot made above
sleep "$step"
shot 08_slot_chosen
click 535 -175 # Resume
sleep "$settle"
shot 09_level_again
close_and_time "a level"

# 4. A level closed during its fade back to the menu.
start
skip_splash_to_menu
click -350 80
sleep "$step"
click 0 0
sleep "$step"
click 535 -175
sleep "$settle"
xdotool key Escape
sleep 0.3
close_and_time "a level fading to the menu"

# 5. The main menu's Exit and its yes, both instant clicks.
start
skip_splash_to_menu
click -535 -335 # Exit
sleep "$step"
shot 10_exit_question
t0=$(date +%s.%N)
click 230 -70 # yes
status=0
end_of_game || status=$?
report "Exit's question answered yes:" "$t0" "$status"
