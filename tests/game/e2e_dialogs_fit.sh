#!/usr/bin/env bash
# The game on a screen of SIZE at the factor it takes there, with a window
# manager: "Einstellungen" opens over the game and wholly on the screen,
# frame, OK and Abbrechen included, and Abbrechen closes it.
#   e2e_dialogs_fit.sh ZOPPEL SIZE FACTOR [screenshot.png]
set -uo pipefail
zoppel=$1
size=$2
factor=$3
shot=${4:+$(realpath -m "$4")}

source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool import openbox xprop xwininfo awk
start_xvfb "$size" || exit 1
start_window_manager
program_log="$work/game.log"
failure_shot=${shot:+${shot%.png}-failure.png}
screen_width=${size%x*}
screen_height=${size#*x}

"$zoppel" >"$program_log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$')
[ -n "$window" ] || fail "the game window did not appear"
# Return leaves the title; the help comes up with the menu the first time,
# and any key sends it away.
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
leave_title
# "Einstellungen" in the menu: at (331, 400), 101 x 25, in the classic window.
at() { awk "BEGIN { printf \"%d\", $1 + $2 * $factor }"; }
read -r gx gy _ _ <<<"$(client "$window")"
clicked_at="$(at "$gx" 381) $(at "$gy" 412)"
xdotool mousemove $clicked_at click 1
dialog=$(window_named '^Einstellungen – Valdorien$')
[ -n "$dialog" ] || fail "the settings dialog did not open"
# The window manager frames the dialog and places it a moment after it shows.
managed() { xprop -id "$dialog" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; }
wait_for managed || fail "the window manager did not take the settings dialog"
on_screen() {
  read -r fx fy fw fh <<<"$(framed "$dialog")"
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$screen_width" ] && [ $((fy + fh)) -le "$screen_height" ]
}
wait_for on_screen || fail "the settings dialog (${fw}x$fh at $fx,$fy) is not wholly on the screen"
[ -n "$shot" ] && import -window root "$shot"
read -r cx cy cw ch <<<"$(client "$dialog")"
echo "settings dialog with its frame: ${fw}x$fh at $fx,$fy on $size"
# Over the game's window: its middle lies in the game's.
read -r gx gy gw gh <<<"$(client "$window")"
mx=$((fx + fw / 2)) my=$((fy + fh / 2))
[ "$mx" -ge "$gx" ] && [ "$mx" -le $((gx + gw)) ] && [ "$my" -ge "$gy" ] && [ "$my" -le $((gy + gh)) ] \
  || fail "the settings dialog is not over the game"

# Abbrechen, with the mouse: the bottom right button of the dialog.
xdotool mousemove $((cx + cw - $(at 0 45))) $((cy + ch - $(at 0 22))) click 1
gone() { ! xdotool search --onlyvisible --name '^Einstellungen – Valdorien$' >/dev/null 2>&1; }
wait_for gone || fail "Abbrechen at the dialog's bottom right did not close it"
echo "settings dialog at $size: fine"
