#!/usr/bin/env bash
# A session played by the scenario runner with recording on, then its recording replayed: the
# replay must write the same log, line for line, and end after the same number of frames. The
# recording must hold every kind of input the session gave and the save folder's files it
# started with, and a replay from another clock start must write another log (the comparison
# sees the game's random decisions).
#
#   record_replay.sh RUNNER SESSION
set -euo pipefail
runner="$1"
session="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
play() { # output, script, runner options...
    local out="$1" script="$2"
    shift 2
    XDG_DOCUMENTS_DIR="$work/docs_$(basename "$out")" "$runner" --headless --verbose "$@" \
        "$script" >"$out" 2>&1 || { tail -5 "$out"; fail "$script did not pass"; }
    sed -n 's/^  log| //p' "$out" >"$out.log"
}
frames() { sed -n 's/.*passed after \([0-9]*\) frames.*/\1/p' "$1"; }

play "$work/played" "$session" --record "$work/recorded.txt"
for kind in "key down" "key up" "button down left" "button up right" "move " "wheel up" \
            "wheel down" "focus off" "focus on" "frame 0.05" "frame 0.3" "stall 0.2" "close" \
            "seedfile Save0 \"Real_player_name REC\"" "seedfile settings.txt \"Fullscreen 0\""; do
    grep -q "^$kind" "$work/recorded.txt" || fail "the recording holds no \"$kind\""
done
play "$work/replayed" "$work/recorded.txt"
[ -s "$work/played.log" ] || fail "the session wrote no log"
diff "$work/played.log" "$work/replayed.log" >"$work/diff" ||
    { head -20 "$work/diff"; fail "the replay wrote another log"; }
[ "$(frames "$work/played")" = "$(frames "$work/replayed")" ] ||
    fail "the session ran $(frames "$work/played") frames, the replay $(frames "$work/replayed")"
grep -q "^Hero heads for room" "$work/played.log" || fail "the session made no random decision"

play "$work/other" "$work/recorded.txt" --clock-start 1800000007
cmp -s "$work/played.log" "$work/other.log" && fail "another clock start wrote the same log"
echo "the replay wrote the same $(wc -l <"$work/played.log") log lines in" \
     "$(frames "$work/played") frames"
