#!/usr/bin/env bash
# The real game in a real X server, with turns kept for later switched on in
# its settings file: on a level whose only point lies up a side way, the
# mouse runs right, Up is pressed cells before the junction, and the game must
# turn there, take the point and end by itself with status 0. The same keys
# with the classic settings stop the mouse against the wall, and the game
# runs on. The won run is recorded, and its replay under the classic settings
# must take the kept turn too and end at the recorded tick.
#   e2e_early_turn.sh ZOPPEL LEVEL [screenshot.png]
set -uo pipefail
zoppel=$1
level=$2
keep_shot=${3:-}


source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool import convert compare xwininfo
start_xvfb 1024x768 || exit 1

# settings TEXT: the settings file the next game reads.
settings() {
  rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
  mkdir -p "$XDG_CONFIG_HOME/Zoppel"
  printf '%s\n' "$1" >"$XDG_CONFIG_HOME/Zoppel/Zoppel.conf"
}

# play SETTINGS SHOT SECONDS [SWITCH...]: plays the level with the settings
# file's text and the further switches; the game's exit status (or "running"
# if it is still going after SECONDS) lands in $work/result.
play() {
  settings "$1"
  local seconds=$3
  "$zoppel" "${@:4}" /TestLevelLoadFunktionMitErweitertenFunktionen "$level" >"$work/game.log" 2>&1 &
  game_pid=$!
  local window
  window=$(window_named '^Valdorien$')
  [ -n "$window" ] || { echo "the game window did not appear"; cat "$work/game.log"; return 1; }
  timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
  # Right once the level runs; Up once the game has taken it. The mouse
  # needs 200 ms a cell and the junction lies 14 cells on, so Up comes
  # many cells early.
  level_runs || { echo "the level does not run"; return 1; }
  xdotool key Right
  level_runs || { echo "the level stopped running"; return 1; }
  xdotool key Up
  [ -n "$2" ] && import -window root "$2"
  SECONDS=0
  while kill -0 "$game_pid" 2>/dev/null && [ "$SECONDS" -lt "$seconds" ]; do
    sleep 0.2
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    echo running >"$work/result"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
  else
    wait "$game_pid"
    echo $? >"$work/result"
  fi
  game_pid=
}

shot=${keep_shot:-$work/shot.png}
# The kept turn leads to the point: the game ends, within a minute on a busy machine.
play $'[Spiel]\nRichtungVormerken=true' "$shot" 60 --record "$work/run.txt" || exit 1
buffered=$(cat "$work/result")
echo "with RichtungVormerken=true: $buffered"
[ "$buffered" = 0 ] || { cat "$work/game.log"; exit 1; }
grep -q '^Einstellung: RichtungVormerken=true$' "$work/run.txt" || { echo "the option was not recorded"; exit 1; }
recorded=$(sed -n 's/^Ende: \([0-9]*\) gewonnen .*/\1/p' "$work/run.txt")

# The replay, with the classic settings in the file: it ends by itself.
settings '[Spiel]'
"$zoppel" --replay "$work/run.txt" /TestLevelLoadFunktionMitErweitertenFunktionen "$level" >"$work/game.log" 2>&1 &
game_pid=$!
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_for game_ended || { echo "the replay did not take the kept turn"; exit 1; }
wait "$game_pid" || { echo "the replay ended with status $?"; cat "$work/game.log"; exit 1; }
game_pid=
replayed=$(sed -n 's/^Wiedergabe zu Ende bei Tick \([0-9]*\),.*/\1/p' "$work/game.log")
echo "recorded end at tick $recorded, replayed end at tick $replayed"
[ -n "$recorded" ] && [ "$recorded" = "$replayed" ] || exit 1

# Without it the early Up is lost: still running after 15 seconds.
play '[Spiel]' "" 15 || exit 1
classic=$(cat "$work/result")
echo "with the classic settings: $classic"
[ "$classic" = running ] || { cat "$work/game.log"; exit 1; }
