#!/usr/bin/env bash
# The real game in a real X server: started on a test level in which player 1
# reaches the only point by walking right, it must end by itself with status 0
# once the Right key has been pressed.
#   e2e_walk_right.sh ZOPPEL LEVEL
set -uo pipefail
zoppel=$1
level=$2

source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool
start_xvfb 1024x768 || exit 1

"$zoppel" /TestLevelLoadFunktionMitErweitertenFunktionen "$level" >"$work/game.log" 2>&1 &
game_pid=$!

window=$(window_named '^Valdorien$')
[ -n "$window" ] || { echo "the game window did not appear"; cat "$work/game.log"; exit 1; }
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true

# The level is set up on the game's first level-display tick; a key pressed
# before that is ignored, so Right is pressed until the game has ended.
for _ in $(seq 150); do
  kill -0 "$game_pid" 2>/dev/null || break
  xdotool key Right
  sleep 0.2
done
if kill -0 "$game_pid" 2>/dev/null; then
  echo "the game did not end by itself"
  cat "$work/game.log"
  exit 1
fi
wait "$game_pid"
status=$?
game_pid=
echo "the game ended with status $status"; [ "$status" -eq 0 ] || cat "$work/game.log"
[ "$status" -eq 0 ]
