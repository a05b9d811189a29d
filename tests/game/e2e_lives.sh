#!/usr/bin/env bash
# "Modern" chosen in "Einstellungen" with the keyboard, a stock level started
# with its three lives beside the score, the black mouse run into the chasers
# until its last life is lost, and "Spiel vorbei!" with the score; then the
# menu names the kind of play.
#   e2e_lives.sh ZOPPEL SIZE FACTOR [SHOT_DIR]
set -uo pipefail
zoppel=$1
size=$2
factor=$3
shots=${4:+$(realpath -m "$4")}

source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool import convert openbox xprop xwininfo awk
start_xvfb "$size" || exit 1
start_window_manager
program_log="$work/game.log"
[ -n "$shots" ] && mkdir -p "$shots" && failure_shot="$shots/failure.png"
shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }

settings="$XDG_CONFIG_HOME/Zoppel/Zoppel.conf"
mkdir -p "$(dirname "$settings")"
# The menu's buttons take every click; the help has come up before.
printf '[Spiel]\nMenueBlinkt=false\n' >"$settings"
mkdir -p "$XDG_DATA_HOME/Zoppel"

"$zoppel" --scale "$factor" >"$program_log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$')
[ -n "$window" ] || fail "the game window did not appear"
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
# A point of the classic window, in screen pixels.
at() { awk "BEGIN { printf \"%d\", $1 + $2 * $factor }"; }
click() {
  local gx gy
  read -r gx gy _ _ <<<"$(client "$window")"
  xdotool mousemove "$(at "$gx" "$1")" "$(at "$gy" "$2")" click 1
}
# Any window titled as the game's that is not its main window: a message box.
message_box() { xdotool search --onlyvisible --name '^Valdorien$' 2>/dev/null | grep -vx "$window" | head -n1 | grep .; }
# Whether the panel shows small mouse N (from 1) of the black mouse's lives:
# the strip begins at (100, 13) of the classic window, 13 pixels a mouse,
# each 12 high; a mouse is dark on the light panel.
small_mouse_shown() {
  local x y size
  x=$(at 0 $((100 + 13 * ($1 - 1))))
  y=$(at 0 13)
  size=$(at 0 12)
  import -window "$window" -crop "${size}x$size+$x+$y" +repage "$work/mouse.png" 2>/dev/null || return 2
  [ "$(convert "$work/mouse.png" -colorspace Gray -threshold 30% -format '%[fx:mean<0.95]' info:)" = 1 ]
}

# Return leaves the title; the help comes up with the menu the first time.
leave_title
click 381 412
dialog=$(window_named '^Einstellungen – Valdorien$')
[ -n "$dialog" ] || fail "the settings dialog did not open"
wait_for has_focus "$dialog" || fail "the settings dialog has no focus"
shot 1-settings
# "Klassisch" has the focus first; Tab goes on to "Modern", Space chooses it.
xdotool key Tab space
sleep 0.5
shot 2-modern
xdotool key Return
gone() { ! xdotool search --onlyvisible --name '^Einstellungen – Valdorien$' >/dev/null 2>&1; }
wait_for gone || fail "OK did not close the dialog"
saved() { grep -q '^Leben=nach Schwierigkeit' "$settings" && grep -q '^KlugeVerfolger=true' "$settings"; }
wait_for saved || fail "Modern was not kept in the settings: $(cat "$settings")"
sleep 0.5
shot 3-menu

# "Los geht es!": the first stock level for one player, three lives. The
# mouse runs right along the bottom row, where the cat comes to meet it; a
# catch puts it back on its start, running on.
click 379 284
three_lives() { small_mouse_shown 3 && ! small_mouse_shown 4; }
wait_for three_lives || fail "the panel does not show three lives"
shot 4-level
xdotool key Right
wait_tries=900 wait_for message_box || fail "no message came up"
sleep 0.5
shot 5-game-over
small_mouse_shown 1 && fail "a life is still shown after the last was lost"
# OK, then the high-score table asks for the name.
xdotool key Return
asked() { [ "$(message_box)" != "" ]; }
wait_for asked || fail "the high-score table did not ask for a name"
sleep 0.5
shot 6-name
xdotool type Maus
xdotool key Return
scored() { grep -qs Maus "$XDG_DATA_HOME"/Zoppel/*.json; }
wait_for scored || fail "the run did not enter the high-score table"
sleep 1
shot 7-menu
echo "lives at $size: fine"
