#!/usr/bin/env bash
# Two players on a level of 200 x 200 cells, the mice in opposite corners:
# the field splits into two halves, each following its own mouse, and each
# half shows its mouse while both walk on. Screenshots go to $ZOPPEL_SHOTS
# when set.
#   e2e_two_far_apart.sh ZOPPEL SIZE
set -uo pipefail
zoppel=$1
screen=$2

source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/field_shots.sh"
require_tools Xvfb xdotool import convert
start_xvfb "$screen" || exit 1
program_log="$work/game.log"
shots=${ZOPPEL_SHOTS:-$work/shots}
mkdir -p "$shots"

# Walls all round, black mouse top-left, grey mouse bottom-right, a point in
# the middle so that the level does not end.
level="$work/far_apart.lei"
write_level 200 "$level" '
  c = (r == 0 || k == 0 || r == n - 1 || k == n - 1) ? "1" : "0"
  if (r == 2 && k == 2) c = "S"
  if (r == n - 3 && k == n - 3) c = "T"
  if (r == n / 2 && k == n / 2) c = "_"'
play_level "$level"

# Player 1 walks right, player 2 (W A S D) walks up; a shot every two seconds.
for shot in 1 2 3 4 5; do
  for _ in $(seq 10); do
    xdotool key Right w
    sleep 0.2
  done
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  file="$shots/$(printf 'apart-%02d' "$shot").png"
  take_field_shot "$window" "$file" || fail "no shot"
  shows_mouse "$file" West || fail "no mouse in the left half of $file"
  shows_mouse "$file" East || fail "no mouse in the right half of $file"
done
echo "5 shots in $shots, each half showing its mouse"
