#!/usr/bin/env bash
# The real game in a real X server: a short run of a test level is recorded
# with real key presses through the test switch, then replayed; the replay
# must end the program by itself at the tick the recorded run ended.
#   e2e_record_replay.sh ZOPPEL LEVEL
set -uo pipefail
zoppel=$1
level=$2

source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool
start_xvfb 1024x768 || exit 1

# Waits up to 30 s for the game to end by itself; fails otherwise.
wait_for_end() {
  for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    echo "the game did not end by itself"; cat "$work/game.log"; return 1
  fi
  wait "$game_pid"; local status=$?; game_pid=
  [ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/game.log"; return 1; }
}

"$zoppel" --record "$work/run.txt" /TestLevelLoadFunktionMitErweitertenFunktionen "$level" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$')
[ -n "$window" ] || { echo "the game window did not appear"; cat "$work/game.log"; exit 1; }
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
# Left first (a wall), then Right until the level is won; the level is set
# up on the game's first level-display tick, so keys are pressed until the end.
xdotool key Left
for _ in $(seq 150); do
  kill -0 "$game_pid" 2>/dev/null || break
  xdotool key Right
  sleep 0.2
done
wait_for_end || exit 1
recorded=$(sed -n 's/^Ende: \([0-9]*\) gewonnen .*/\1/p' "$work/run.txt")
[ -n "$recorded" ] || { echo "no won run recorded"; cat "$work/run.txt"; exit 1; }
grep -q '^Taste: [0-9]* Right$' "$work/run.txt" || { echo "the key presses were not recorded"; exit 1; }

"$zoppel" --replay "$work/run.txt" /TestLevelLoadFunktionMitErweitertenFunktionen "$level" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$')
[ -n "$window" ] || { echo "the replay window did not appear"; cat "$work/game.log"; exit 1; }
wait_for_end || exit 1
replayed=$(sed -n 's/^Wiedergabe zu Ende bei Tick \([0-9]*\),.*/\1/p' "$work/game.log")
echo "recorded end at tick $recorded, replayed end at tick $replayed"
[ "$recorded" = "$replayed" ]
