#!/usr/bin/env bash
# The real game in a real X server: a stock level started by a click on
# "Los geht es!", so that a button keeps the keyboard focus, then each of
# player 1's and player 2's steering keys pressed once. The recording must
# hold one key for each press: a key that passed every widget on its way up
# to the window was taken once at each.
#   e2e_keys_once.sh ZOPPEL [field-screenshot.png]
set -uo pipefail
zoppel=$1
field_shot=${2:-}

source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool import compare
start_xvfb 1024x768 || exit 1
failure_shot=${field_shot:+${field_shot%.png}-failure.png}
program_log="$work/game.log"

# A click on a menu button in its dark phase of the blinking waits for the
# lit phase and gives the button no focus: the menu stays lit.
mkdir -p "$XDG_CONFIG_HOME/Zoppel"
printf '[Spiel]\nMenueBlinkt=false\n' >"$XDG_CONFIG_HOME/Zoppel/Zoppel.conf"
"$zoppel" --scale 1 --record "$work/run.txt" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$')
[ -n "$window" ] || fail "the game window did not appear"
# No focus is given to the window: without a window manager the window
# under the pointer has the keyboard, so the window takes it with the click
# on the menu, and a menu button keeps the focus into the level.
xdotool mousemove --window "$window" 10 10

# A corner of the window's top-left cell of the field, far from the
# blinking menu buttons.
corner() { import -window "$window" -crop 16x16+2+34 +repage "$1" 2>/dev/null; }
# Whether the corner now differs from the picture in $1.
corner_changed() {
  corner "$work/now.png" || return 1
  [ "$(compare -metric AE "$1" "$work/now.png" null: 2>&1)" != 0 ]
}

# Return leaves the title for the menu; the help comes up over it the first
# time, and Escape sends it away.
leave_title
corner "$work/menu.png" || fail "no picture of the menu"
# "Los geht es!" (342, 272, 75 x 25 in the window at factor 1) by a click.
xdotool mousemove --window "$window" 379 284 click 1
wait_for corner_changed "$work/menu.png" || fail "the click on \"Los geht es!\" did not start a level"
[ -n "$field_shot" ] && import -window root "$field_shot" 2>/dev/null
level_runs || fail "the level does not run"

presses=(d Delete a s w q Right)
for key in "${presses[@]}"; do
  xdotool key "$key"
  sleep 0.2
done
# Escape asks to break the run off, in a window that was not there before;
# Return answers "Ja". Qt may take the box's focus a moment after the X
# server gives it and drop a key that comes before: a Return lost so is sent
# once more.
shown_before=$(xdotool search --onlyvisible --name '.' 2>/dev/null)
xdotool key Escape
question() { xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vxF "$shown_before" | head -n1 | grep .; }
wait_for question >/dev/null || fail "Escape did not ask whether to break the run off"
box=$(question)
has_end() { grep -q '^Ende:' "$work/run.txt" 2>/dev/null; }
for _ in 1 2 3; do
  timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return
  wait_tries=50 wait_for has_end && break
done
has_end || fail "the run was not broken off and written"
taken=$(grep -c '^Taste:' "$work/run.txt")
[ "$taken" -eq "${#presses[@]}" ] \
  || fail "${#presses[@]} presses, $taken keys recorded: $(grep '^Taste:' "$work/run.txt" | tr '\n' ' ')"
echo "each of ${#presses[@]} keys reached the game once"
