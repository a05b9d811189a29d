#!/usr/bin/env bash
# A collection made in the editor with real keys and dialogs: "Neue Sammlung
# …" through the menu bar, three levels loaded through the file dialog and
# added, the last one moved up; then "Sammlung testen" plays it in the game
# to "Alle Level geschafft!", which ends the game.
#   collection_e2e.sh UKO [screenshot.png]
# UKO's folder must hold the game, Zoppel.
set -uo pipefail
uko=$(realpath "$1")
keep_shot=${2:+$(realpath -m "$2")}
zoppel="$(dirname "$uko")/Zoppel"
[ -x "$zoppel" ] || { echo "no game beside the editor"; exit 77; }

source "$(dirname "$(realpath "$0")")/../game/xvfb_session.sh"
source "$(dirname "$(realpath "$0")")/uko_session.sh"
require_tools Xvfb xdotool xprop xwininfo openbox import
uko_pid=
stop_all() {
  [ -n "$uko_pid" ] && kill "$uko_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  pkill -f "TestLevelLoadFunktionMitErweitertenFunktionen $work/reise" 2>/dev/null
  end_session
}
trap stop_all EXIT
start_xvfb 1600x1200 || exit 1
failure_shot=$keep_shot
program_log="$work/uko.log"
start_window_manager

# Three levels, each won by walking right.
printf '111111\r\n1S00_1\r\n111111\r\n' >"$work/eins.lei"
printf '1111111\r\n1S000_1\r\n1111111\r\n' >"$work/zwei.lei"
printf '11111111\r\n1S0000_1\r\n11111111\r\n' >"$work/drei.lei"
mkdir "$work/reise" "$work/tmp"
export HOME="$work" TMPDIR="$work/tmp"
cd "$work" || exit 1
start_uko "$uko"

# Types into the dialog titled $1 (one other than the editor) and confirms
# with Return; waits until that dialog is gone.
other_than_editor() { xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -v -x "$wid" | head -n1 | grep .; }
answer() {
  local dialog
  dialog=$(wait_for other_than_editor "$1") || fail "no dialog \"$1\""
  focus "$dialog" || fail "the dialog \"$1\" has no focus"
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
  gone() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }
  wait_for gone || fail "the dialog \"$1\" stayed"
}

# "Sammlung" is the last menu: Alt, round to it, open it, its first entry.
xdotool key alt
sleep 0.3
xdotool key Left Down Return
answer 'Ordner der neuen Sammlung' "$work/reise"
answer 'UKO' 'Reise'
answer 'UKO' 'Drei Gänge'
# Written as the last answer is taken, maybe a moment after its dialog went.
wait_for test -f "$work/reise/sammlung.ini" || fail "no sammlung.ini"

for level in eins zwei drei; do
  focus "$wid" || fail "the editor has no focus"
  xdotool key ctrl+o
  answer 'Öffnen|Open|Laden' "$work/$level.lei"
  # The keys go to the editor once it has the keyboard back from the dialog.
  # Qt may take the window's focus a moment after the X server gives it, and
  # drops a key that comes before: a key lost so is sent once more.
  added() { grep -q "$level.lei" "$work/reise/sammlung.ini"; }
  focus "$wid" || fail "the editor has no focus after opening $level.lei"
  xdotool key ctrl+shift+a
  if ! wait_tries=50 wait_for added; then
    focus "$wid" || fail "the editor has no focus after opening $level.lei"
    xdotool key ctrl+shift+a
    wait_for added || fail "$level.lei was not added"
  fi
done
# The last one, chosen after its adding, goes one place up.
focus "$wid" || fail "the editor has no focus"
xdotool key ctrl+shift+Up
wait_for grep -q '^Reihenfolge=eins.lei, drei.lei, zwei.lei' "$work/reise/sammlung.ini" \
  || fail "the order was not changed: $(cat "$work/reise/sammlung.ini")"
[ -n "$keep_shot" ] && import -window root "$keep_shot"

focus "$wid" || fail "the editor has no focus"
xdotool key ctrl+F5
wait_tries=300 wait_for visible_window '^Valdorien$' >/dev/null || fail "\"Sammlung testen\" started no game"
game=$(visible_window '^Valdorien$')
game_pid=$(xdotool getwindowpid "$game") || fail "the game window names no process"
focus "$game" || fail "the game has no focus"
# Right walks to the cheese; Return answers "Gewonnen!" and at last "Alle
# Level geschafft!", after which the test of the collection ends the game.
# Keys for two minutes at most; the game ends long before on a working one.
SECONDS=0
while kill -0 "$game_pid" 2>/dev/null && [ "$SECONDS" -lt 120 ]; do
  xdotool key Right
  sleep 0.15
  xdotool key Return
  sleep 0.15
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not play the collection to its end"
game_pid=
echo "collection_e2e: made, filled and ordered in the editor, played through in the game"
