#!/usr/bin/env bash
# Reproduces, on request, what --record did to the place it was given: a
# named pipe that became a regular file, and the level being played written
# over with the recording (reached through a link). Runs the real game in a
# private X server, with throw-away HOME and XDG folders.
#   tools/repro/record-target.sh [FOLDER_OF_ZOPPEL]   (default: build/out)
# Prints for each case whether the game refused the place or replaced it;
# exits 1 when any place was replaced.
set -uo pipefail
here=$(dirname "$(realpath "$0")")
zoppel=$(realpath "${1:-$here/../../build/out}")/Zoppel
[ -x "$zoppel" ] || { echo "no game at $zoppel"; exit 2; }
source "$here/../../tests/game/xvfb_session.sh"
require_tools Xvfb xdotool
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
start_xvfb 1024x768 || exit 1

# Won by walking right.
level="$work/level.lei"
printf '111111\r\n1S00_1\r\n111111\r\n' >"$level"

# Runs the game with --record $1 on the level; answers a message with
# Return and walks right until the game ends (at most about 40 s).
play_recorded() {
  "$zoppel" --record "$1" /TestLevelLoadFunktionMitErweitertenFunktionen "$level" >"$work/game.log" 2>&1 &
  game_pid=$!
  timeout 60 xdotool search --sync --onlyvisible --name 'Valdorien|Zoppel' >/dev/null 2>&1
  import -window root "$work/shot.png" 2>/dev/null
  xdotool key Return
  for _ in $(seq 200); do
    kill -0 "$game_pid" 2>/dev/null || break
    xdotool key Right
    sleep 0.2
  done
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=
}

replaced=0
mkfifo "$work/pipe"
play_recorded "$work/pipe"
if [ -p "$work/pipe" ]; then
  echo "pipe: refused, still a named pipe"
else
  echo "pipe: REPLACED, now $(stat -c %F "$work/pipe")"; replaced=1
fi

ln -s "$level" "$work/link-to-level.lei"
before=$(sha256sum <"$level")
play_recorded "$work/link-to-level.lei"
if [ "$(sha256sum <"$level")" = "$before" ]; then
  echo "level through a link: refused, the level is as it was"
else
  echo "level through a link: REPLACED, the level now begins with: $(head -c 40 "$level")"; replaced=1
fi
exit "$replaced"
