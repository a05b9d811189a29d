#!/usr/bin/env bash
# "Sammlung → Neue Sammlung …" in the editor on a real X server with a window
# manager: the folder dialog starts in the folder the game lists collections
# from, a new folder's name typed there makes the folder, and the editor with
# its collection panel open lies wholly on the screen.
#   collection_screen_e2e.sh UKO WIDTHxHEIGHT [FACTOR] [SHOT]
# FACTOR, when given, is the factor the editor starts at (as when the game
# starts it at its own); else it takes its own.
set -uo pipefail
uko=$(realpath "$1")
screen=$2
factor=${3:-}
shot=${4:+$(realpath -m "$4")}

source "$(dirname "$(realpath "$0")")/../game/xvfb_session.sh"
source "$(dirname "$(realpath "$0")")/uko_session.sh"
require_tools Xvfb xdotool xwininfo openbox import xprop awk
trap stop_uko_session EXIT
start_xvfb "$screen" || exit 1
start_window_manager
failure_shot=${shot:+${shot%.png}-failure.png}
program_log="$work/uko.log"
export HOME="$work"
screen_width=${screen%x*}
screen_height=${screen#*x}
collections="$XDG_DATA_HOME/Zoppel/Sammlungen"

if [ -n "$factor" ]; then
  QT_SCALE_FACTOR=$factor "$uko" >"$program_log" 2>&1 &
else
  "$uko" >"$program_log" 2>&1 &
fi
uko_pid=$!
window=$(window_named '^UKOS')
[ -n "$window" ] || fail "the editor did not appear"
wait_for has_focus "$window" || xdotool windowfocus "$window" 2>/dev/null
read -r cx cy cw _ <<<"$(client "$window")"
# The editor's client area is 816 pixels wide at factor 1.
f=$(awk "BEGIN { print $cw / 816 }")
at() { awk "BEGIN { printf \"%d\", $1 + $2 * $f }"; }

read -r _ _ first_width first_height <<<"$(framed "$window")"
# "Datei", the first menu of the bar; Left from there wraps to the last,
# "Sammlung", whose first entry, "Neue Sammlung …", is chosen.
xdotool mousemove "$(at "$cx" 18)" "$(at "$cy" 8)" click 1
menu_open() { xdotool search --onlyvisible --class UKO 2>/dev/null | grep -qv "^$window\$"; }
wait_for menu_open || fail "the menu did not open"
xdotool key Left Return
wait_for visible_window '^Ordner der neuen Sammlung' >/dev/null || fail "no folder dialog"
dialog=$(visible_window '^Ordner der neuen Sammlung')
wait_for has_focus "$dialog" || fail "the folder dialog has no focus"
# A name alone: the folder is made where the dialog started.
xdotool type --delay 20 "Reise"
xdotool key Return
# The collection's name and its description, as proposed.
answered() {
  [ -f "$collections/Reise/sammlung.ini" ] && return 0
  local question
  question=$(visible_window '^UKO$') && has_focus "$question" && xdotool key Return
  return 1
}
wait_for answered || fail "no collection in $collections/Reise (the folder dialog started elsewhere, or refused the new name)"

# The panel shows (the window gets wider for its height by more than a tenth,
# whether at its factor or at a smaller one) and the window, with its frame,
# lies on the screen.
on_screen() {
  local x y w h
  read -r x y w h <<<"$(framed "$window")"
  [ $((w * first_height)) -gt $((first_width * h + first_width * h / 10)) ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] \
    && [ $((y + h)) -le "$screen_height" ]
}
wait_for on_screen || fail "the editor with its panel is not wholly on the screen: $(framed "$window") on $screen"
sleep 0.5
[ -n "$shot" ] && import -window root "$shot"
echo "editor with its collection on $screen: $(framed "$window"), fine"
