#!/usr/bin/env bash
# Both programs on an English desktop, driven as a player and a designer
# would, with a window manager: the title, the help, the menu, "Settings",
# the high scores, the collection chooser, a stock level and the question
# that breaks it off; the editor with its file menu and the question that
# asks to save a changed level, and the level's check. The dialogs are found by their English
# titles; the screenshots go to SHOTS for a person to read.
#   english_e2e.sh ZOPPEL UKO [SHOTS]
set -uo pipefail
zoppel=$1
uko=$2
shots=${3:+$(realpath -m "$3")}

source "$(dirname "$0")/../game/xvfb_session.sh"
require_tools Xvfb xdotool import openbox xprop xwininfo awk
start_xvfb 1280x1024 || exit 1
start_window_manager
program_log="$work/programs.log"
[ -n "$shots" ] && mkdir -p "$shots"
failure_shot=${shots:+$shots/failure.png}
# Only the programs see an English desktop; the tools read the titles in
# the locale they have (the titles' dash is matched as any characters).
english() { exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$@"; }
# The menu's buttons act at once, so each click is one step.
mkdir -p "$XDG_CONFIG_HOME/Zoppel"
printf '[Spiel]\nMenueBlinkt=false\n' >"$XDG_CONFIG_HOME/Zoppel/Zoppel.conf"

shot() { [ -n "$shots" ] && import -window root "$shots/$1.png"; }
gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# start PROGRAM TITLE WAIT: the program on the English desktop, its window
# (titled TITLE) in front, WAIT seconds to draw itself; the window is `shown`.
start() {
  english "$1" --scale 1.5 >>"$program_log" 2>&1 &
  game_pid=$!
  shown=$(window_named "$2")
  [ -n "$shown" ] || fail "the window $2 did not appear"
  timeout 5 xdotool windowfocus --sync "$shown" 2>/dev/null || true
  sleep "$3"
}

start "$zoppel" '^Valdorien$' 0
game=$shown window=$shown
wait_for on_title || fail "the game shows no title"
shot title
# Return leaves the title; the help comes up with the menu the first time.
xdotool key Return
wait_for on_help || fail "Return on the title did not bring the help"
shot help
xdotool key Escape
wait_for on_menu || fail "the menu did not come"
shot menu

# A menu button at its place in the classic window, at factor 1.5.
read -r gx gy _ _ <<<"$(client "$game")"
click_at() { xdotool mousemove "$(awk "BEGIN { printf \"%d\", $gx + $1 * 1.5 }")" \
  "$(awk "BEGIN { printf \"%d\", $gy + $2 * 1.5 }")" click 1; }

# shoot_dialog X Y TITLE NAME: the button at (X, Y) opens the dialog titled
# "TITLE – Valdorien"; its picture is kept as NAME, and Escape closes it.
shoot_dialog() {
  click_at "$1" "$2"
  window_named "^$3 .* Valdorien\$" >/dev/null || fail "no dialog titled “$3 – Valdorien” opened"
  sleep 0.5
  shot "$4"
  xdotool key Escape
  wait_for gone "^$3 .* Valdorien\$" || fail "Escape did not close the $4"
}

shoot_dialog 381 412 Settings settings

click_at 381 444
sleep 1
shot highscores
xdotool key Escape
sleep 0.5

shoot_dialog 381 476 'Play a level collection' chooser

# "Let's go!": the first stock level, a few steps, and Escape's question.
click_at 379 284
sleep 1.5
xdotool key Right
sleep 1
shot level
xdotool key Escape
sleep 1
shot abort
xdotool key Return
sleep 0.5
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=

start "$uko" '^UKOS' 3
editor=$shown
shot editor
read -r ex ey ew eh <<<"$(client "$editor")"
# The first menu of the menu bar: "File".
xdotool mousemove $((ex + 20)) $((ey + 10)) click 1
sleep 0.7
shot editor-menu
xdotool key Escape
sleep 0.3
# A wall painted into the level, then "New": the question to save it.
xdotool mousemove $((ex + ew / 3)) $((ey + eh / 3)) click 2
sleep 0.3
xdotool key ctrl+n
sleep 1
shot save-question
xdotool key Escape
sleep 0.5
# "Level" is the fifth menu: from "File" four to the right, then "Check level".
xdotool mousemove $((ex + 20)) $((ey + 10)) click 1
sleep 0.5
xdotool key Right Right Right Right
sleep 0.5
shot editor-level-menu
xdotool key Return
sleep 4
shot check
xdotool key Return
echo "both programs went through their windows in English"
