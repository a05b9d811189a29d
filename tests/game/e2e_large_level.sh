#!/usr/bin/env bash
# A level of 100 x 100 cells, far larger than the field's place, played with
# real keys on a screen of SIZE: the mouse walks along a corridor from the
# top-left corner to the point in the bottom-right one, and the view follows
# it all the way. Screenshots of the field are taken as it walks, into
# $ZOPPEL_SHOTS when set (else they go with the work folder), and each must
# show the mouse; the game ends by itself once the point is taken.
#   e2e_large_level.sh ZOPPEL SIZE
set -uo pipefail
zoppel=$1
screen=$2

source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/field_shots.sh"
require_tools Xvfb xdotool xwininfo import convert
start_xvfb "$screen" || exit 1
program_log="$work/game.log"
shots=${ZOPPEL_SHOTS:-$work/shots}
mkdir -p "$shots"

# Walls all round; a corridor along the top line, then down the last column
# to the only point.
level="$work/corridor.lei"
write_level 100 "$level" '
  c = "1"
  if (r == 1 && k >= 1 && k <= n - 2) c = "0"
  if (k == n - 2 && r >= 1 && r <= n - 2) c = "0"
  if (r == 1 && k == 1) c = "S"
  if (r == n - 2 && k == n - 2) c = "_"'
play_level "$level"

# Right until the mouse stands in the top-right corner, then Down until the
# game ends with the point taken (the mouse runs on to the corner while Down
# cannot turn it, and a busy machine may take long); a shot of the field
# every two seconds.
shot=0
walk() {
  local key=$1 seconds=$2 file
  for i in $(seq $((seconds * 5))); do
    kill -0 "$game_pid" 2>/dev/null || return 0
    xdotool key "$key"
    sleep 0.2
    if [ $((i % 10)) -eq 0 ]; then
      shot=$((shot + 1))
      file="$shots/$(printf 'walk-%02d' "$shot").png"
      take_field_shot "$window" "$file" 2>/dev/null || true
      # A shot taken as the game ended and took its window away shows no
      # play: only one of the window still on the screen counts.
      xwininfo -id "$window" 2>/dev/null | grep -q IsViewable || rm -f "$file"
    fi
  done
}
walk Right 24
# The whole screen once: the panel beside the field, not under it.
import -window root "$shots/screen.png" || true
walk Down 120
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end: the mouse did not reach the point"
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status"

# Each shot shows the mouse: the black of its fur, which no tile has.
[ "$shot" -ge 8 ] || fail "only $shot shots were taken"
for file in "$shots"/walk-*.png; do
  shows_mouse "$file" || fail "no mouse in $file"
done
echo "$shot shots in $shots, each showing the mouse"
