#!/usr/bin/env bash
# "Level testen" (F5) under a window manager at scale 2: the new level has no
# mouse and no cheese, so the editor asks first; the game comes up without its
# marker window "Spiel" ever showing and without its backdrop, stays below the
# editor when the designer turns to it, runs on when the editor ends, ends
# with Escape, and its temporary copy of the level goes only when it ends.
#   playtest_e2e.sh UKO [screenshot.png]
# UKO's folder must hold the game, Zoppel.
set -uo pipefail
uko=$(realpath "$1")
keep_shot=${2:+$(realpath -m "$2")}
zoppel="$(dirname "$uko")/Zoppel"

[ -x "$zoppel" ] || { echo "no game beside the editor"; exit 77; }

source "$(dirname "$(realpath "$0")")/../game/xvfb_session.sh"
require_tools Xvfb xdotool xprop xwininfo openbox import
source "$(dirname "$(realpath "$0")")/uko_session.sh"
trap stop_uko_session EXIT
# Room for both programs at twice their size.
start_xvfb 1800x1400 || exit 1
failure_shot=$keep_shot
program_log="$work/uko.log"
start_window_manager

alive() { kill -0 "$1" 2>/dev/null; }
level_copy() { ls "$work"/tmp/UKO-Test-*/Testlevel.lei 2>/dev/null | head -n1; }

mkdir "$work/tmp"
export HOME="$work" TMPDIR="$work/tmp"
cd "$work" || exit 1
"$uko" --scale 2 >"$work/uko.log" 2>&1 &
uko_pid=$!
# A program's first start on a busy machine can be slow.
wait_tries=600 wait_for visible_window '^UKOS' >/dev/null || fail "no window UKOS"
wid=$(visible_window '^UKOS')
xdotool windowactivate --sync "$wid" 2>/dev/null
wait_for has_focus "$wid" || fail "the editor has no focus"

# Qt may take a window's focus a moment after the X server gives it and
# drop a key that comes before: a key lost so is sent once more.
asked() { visible_window '^Bestätigung$' >/dev/null; }
press_until F5 asked || fail "no question before a level that cannot end"
question=$(visible_window '^Bestätigung$')
xdotool windowactivate --sync "$question" 2>/dev/null
wait_for has_focus "$question" || fail "the question has no focus"
answered() { ! xwininfo -id "$question" 2>/dev/null | grep -q IsViewable; }
press_until Return answered || fail "the question stayed"
# The game's windows come up one after the other; the marker must never be
# among those on the screen.
game=
for _ in $(seq 600); do
  [ -z "$(xdotool search --onlyvisible --name '^Spiel$' 2>/dev/null)" ] || fail "the window \"Spiel\" shows"
  game=$(xdotool search --onlyvisible --name '^Valdorien$' 2>/dev/null | head -n1)
  [ -n "$game" ] && break
  sleep 0.1
done
[ -n "$game" ] || fail "F5 started no game"
for _ in $(seq 20); do
  [ -z "$(xdotool search --onlyvisible --name '^Spiel$' 2>/dev/null)" ] || fail "the window \"Spiel\" shows"
  sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^Form3$' 2>/dev/null)" ] || fail "the game's backdrop covers the screen"
xprop -id "$game" _NET_WM_STATE | grep -q ABOVE && fail "the game stays on top of the editor"
game_pid=$(xdotool getwindowpid "$game") || fail "the game window names no process"
copy=$(level_copy)
[ -n "$copy" ] || fail "no temporary copy of the level"

# The designer turns to the editor: it comes in front of the game.
xdotool windowactivate --sync "$wid" 2>/dev/null
wait_for has_focus "$wid" || fail "the editor has no focus"
# Bottom to top; the editor must lie above the game.
above_game() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do printf '%d\n' "$id"; done)
  local g e
  g=$(grep -n -x "$game" <<<"$order" | cut -d: -f1)
  e=$(grep -n -x "$wid" <<<"$order" | cut -d: -f1)
  [ -n "$g" ] && [ -n "$e" ] && [ "$e" -gt "$g" ]
}
wait_for above_game || fail "the editor does not come in front of the game"
sleep 0.5
[ -n "$keep_shot" ] && import -window root "$keep_shot"

# The editor is asked to close, as its window's close box would, through the
# window manager's Alt+F4; nothing is changed, so nothing is asked.
xdotool key alt+F4
wait_for bash -c "! kill -0 $uko_pid 2>/dev/null" || fail "the editor did not end"
uko_pid=

sleep 1
alive "$game_pid" || fail "the game ended with the editor"
[ -f "$copy" ] || fail "the game's level went with the editor"

# Escape ends the play-test: the designer would be back in the editor.
xdotool windowactivate --sync "$game" 2>/dev/null
wait_for has_focus "$game" || fail "the game has no focus"
press_until Escape bash -c "! kill -0 $game_pid 2>/dev/null" || fail "Escape did not end the play-test"
game_pid=
wait_for bash -c "[ ! -e '$(dirname "$copy")' ]" || fail "the level's temporary folder stayed after the game"
echo "playtest_e2e: asked first, the game lay beside the editor, outlived it, ended with Escape and took its level along"
