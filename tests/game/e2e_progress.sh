#!/usr/bin/env bash
# Progress on screen and continuing a set, at FACTOR, with a kind of play
# that is not the classic one (kept turns, three lives): the panel beside a stock level
# names the set and the level and counts the cheese, with no grey score in a
# one-player game; "Levelsammlung spielen" offers the levels of "Zoppels
# Reise" reached so far, and the run starts at the one chosen.
#   e2e_progress.sh ZOPPEL FACTOR [screenshot-prefix]
set -uo pipefail
zoppel=$(realpath "$1")
factor=$2
shots=${3:+$(realpath -m "$3")}
collection="$(dirname "$zoppel")/collections/reise"
[ -d "$collection" ] || { echo "no stock collection beside the game"; exit 77; }

source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool xwininfo import convert sha256sum awk
start_xvfb 1600x1200 || exit 1
program_log="$work/game.log"
failure_shot=${shots:+$shots-failure.png}

# Kept turns and three lives: a kind of play that is not the classic one. The menu does not
# blink, the help has come up before, and the collection has reached its
# second level, the one-player stock levels their third.
mkdir -p "$XDG_CONFIG_HOME/Zoppel" "$XDG_DATA_HOME/Zoppel"
printf '[Spiel]\nRichtungVormerken=true\nLeben=3\nMenueBlinkt=false\n' >"$XDG_CONFIG_HOME/Zoppel/Zoppel.conf"
place=$(printf %s "$(realpath "$collection")" | sha256sum | cut -c1-16)
printf '[Spiel]\nHilfeGezeigt=true\n\n[Erreicht]\nein=3\nSammlung-%s=2\n' "$place" >"$XDG_DATA_HOME/Zoppel/zustand.ini"

"$zoppel" --scale "$factor" >"$program_log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$')
[ -n "$window" ] || fail "the game window did not appear"
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true

# The pixels of blue text in the stage's rectangle X Y W H (classic pixels).
at() { awk "BEGIN { printf \"%d\", $1 * $factor }"; }
blue_pixels() {
  import -window root -crop "$(at "$3")x$(at "$4")+$((wx + $(at "$1")))+$((wy + $(at "$2")))" +repage "$work/part.png" 2>/dev/null
  convert "$work/part.png" -depth 8 txt:- |
    awk -F'[(),]' 'NR > 1 && $3 < 90 && $4 < 90 && $5 > 180 { n++ } END { print n + 0 }'
}
# The progress column under "Level:", and the grey mouse's score.
column_shown() { [ "$(blue_pixels 704 92 90 112)" -gt 20 ]; }
grey_score_hidden() { [ "$(blue_pixels 444 8 60 22)" -eq 0 ]; }

# A click on a menu button at its middle in the classic window: the menu
# does not blink, so every button is lit.
click() { xdotool mousemove $((wx + $(at "$1"))) $((wy + $(at "$2"))) click 1; }
menu_shown() { [ "$(blue_pixels 704 92 90 112)" -eq 0 ] && [ "$(blue_pixels 40 8 60 22)" -eq 0 ]; }
# Return leaves the title for the menu; "Los geht es!" lies at (342, 272), 75 x 25.
leave_title
# Where the window stands once its menu shows: the game places its window
# itself, and a slow start may move it after it first appeared.
read -r wx wy _ _ <<<"$(client "$window")"
wait_for menu_shown || fail "the menu did not come"
click 379 284
wait_for column_shown || fail "no progress beside the stock level"
grey_score_hidden || fail "the grey mouse's score shows in a one-player game"
# The level's number under "Level:", here a 1.
level_number() { blue_pixels 730 70 30 16; }
has_level_number() { [ "$(level_number)" -gt 0 ]; }
wait_for has_level_number || fail "no level number beside the stock level"
level_one=$(level_number)
[ -n "$shots" ] && import -window root "$shots-stock.png"

# Escape asks whether to break the run off; Return says yes.
xdotool key Escape
sleep 0.5
xdotool key Return
wait_for menu_shown || fail "the run was not broken off"

# "Levelsammlung spielen" lies at (316, 464), 131 x 25.
click 381 476
chooser=$(window_named '^Levelsammlung spielen – Valdorien$')
[ -n "$chooser" ] || fail "the collection chooser did not open"
timeout 5 xdotool windowfocus --sync "$chooser" 2>/dev/null || true
# The pointer out of the way: a tooltip is a window too.
xdotool mousemove 0 0
sleep 1
# Tab leads from the list to "ab Level 1", Space opens its list of the
# levels reached, Down twice and Return choose the second.
windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l; }
before=$(windows)
xdotool key Tab space
opened() { [ "$(windows)" -gt "$before" ]; }
wait_for opened || fail "the chooser offers no level to start at"
[ -n "$shots" ] && import -window root "$shots-chooser.png"
xdotool key Down Down Return
sleep 0.5
# Back to the list, whose Return plays the chosen collection.
xdotool key shift+Tab Return
chooser_gone() { ! xdotool search --onlyvisible --name '^Levelsammlung spielen – Valdorien$' >/dev/null 2>&1; }
wait_for chooser_gone || fail "the chooser did not start the collection"
wait_for column_shown || fail "no progress beside the collection's level"
# The number under "Level:" is no longer the 1 of the stock run: a 2.
not_level_one() { [ "$(level_number)" -gt 0 ] && [ "$(level_number)" -ne "$level_one" ]; }
wait_for not_level_one || fail "the collection did not start at the level chosen"
[ -n "$shots" ] && import -window root "$shots-collection.png"
echo "progress at factor $factor: the panel beside the level, the chooser's offer"
