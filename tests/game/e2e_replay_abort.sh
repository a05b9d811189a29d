#!/usr/bin/env bash
# The real game in a real X server: a run of a test level broken off with
# Escape is recorded, then replayed. The replay must stop at the tick the run
# was broken off at, say so in a box and, under the test switch, end the
# program once the box is answered (it used to play on without keys for ever).
#   e2e_replay_abort.sh ZOPPEL LEVEL [screenshot.png]
set -uo pipefail
zoppel=$1
level=$2
keep_shot=${3:+$(realpath -m "$3")}
switch=/TestLevelLoadFunktionMitErweitertenFunktionen

source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/field_shots.sh"
require_tools Xvfb xdotool import convert compare
start_xvfb 1024x768 || exit 1
program_log="$work/game.log"

game_windows() { xdotool search --onlyvisible --name '^Valdorien$' 2>/dev/null; }
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
level_drawn() { take_field_shot "$window" "$work/field.png" 2>/dev/null && shows_mouse "$work/field.png"; }

"$zoppel" --record "$work/run.txt" "$switch" "$level" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$') || fail "the game window did not appear"
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
# Once the level runs, Left runs into the wall; while the level runs on,
# the game takes it. Escape then ends the play-test.
wait_for level_drawn || fail "the level was never drawn"
level_runs || fail "the level does not run"
xdotool key Left
level_runs || fail "the level stopped running"
press_until Escape game_ended || fail "Escape did not end the play-test"
wait "$game_pid" || fail "the recording game ended with status $?"
game_pid=
recorded=$(sed -n 's/^Ende: \([0-9]*\) abgebrochen .*/\1/p' "$work/run.txt")
[ -n "$recorded" ] || { cat "$work/run.txt"; fail "no broken-off run recorded"; }

"$zoppel" --replay "$work/run.txt" "$switch" "$level" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$') || fail "the replaying game's window did not appear"
# The box that ends the replay is a second window of the game's name.
end_box() { game_windows | grep -vx "$window" | head -n1 | grep .; }
wait_for end_box >/dev/null || fail "no box at the end of the replay"
[ -n "$keep_shot" ] && import -window root "$keep_shot" 2>/dev/null
game_ended && fail "the game ended before its box was answered"
replayed=$(sed -n 's/^Wiedergabe zu Ende bei Tick \([0-9]*\),.*/\1/p' "$work/game.log")
box=$(end_box)
# Qt may take the box's focus a moment after the X server gives it and drop
# a key that comes before: a Return lost so is sent once more. The box is
# the last thing the replay waits for, so a second Return finds no one.
answered=
for _ in 1 2 3; do
  timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return
  wait_tries=50 wait_for game_ended && { answered=1; break; }
done
[ -n "$answered" ] || fail "the replay did not end the program after its box"
wait "$game_pid" || fail "the replaying game ended with status $?"
game_pid=
echo "recorded break-off at tick $recorded, replay stopped at tick $replayed"
[ "$recorded" = "$replayed" ]
