#!/usr/bin/env bash
# A factor asked for with --scale that would not fit the screen: at 1280 x 1024
# the game at twice its size (1594 x 1148) would be cut on every side, so it
# comes up at the largest factor that fits (1.5), whole on the screen, and
# says so on standard error.
#   e2e_scale_fit.sh ZOPPEL
set -uo pipefail
zoppel=$1

source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool
start_xvfb 1280x1024 || exit 1
program_log="$work/game.log"

"$zoppel" --scale 2 >"$work/game.log" 2>&1 &
game_pid=$!

window=$(window_named '^Valdorien$')
[ -n "$window" ] || fail "the game window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "the game window: ${WIDTH}x$HEIGHT at $X,$Y"
# 797 x 574 at 1.5, give or take the rounding of half a pixel.
[ "$WIDTH" -ge 1195 ] && [ "$WIDTH" -le 1196 ] && [ "$HEIGHT" -eq 861 ] || fail "the window is not at factor 1.5"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] \
  || fail "the window is not whole on the screen"
grep -q "Faktor 2 passt nicht auf den Bildschirm (1280x1024); genommen wird Faktor 1.5." "$work/game.log" \
  || fail "no word on standard error"
