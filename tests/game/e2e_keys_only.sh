#!/usr/bin/env bash
# The real game in a real X server, with keys alone: from the title through
# the menu (its focus moved by the arrows) into the first stock level, a
# few steps, Escape and "Ja" back to the menu, then "Beenden". The run is
# recorded: it must be a run of the sequence, broken off.
#   e2e_keys_only.sh ZOPPEL [menu-screenshot.png]
set -uo pipefail
zoppel=$1
menu_shot=${2:-}

source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool
start_xvfb 1024x768 || exit 1
failure_shot=${menu_shot:+${menu_shot%.png}-failure.png}
program_log="$work/game.log"

"$zoppel" --record "$work/run.txt" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$')
[ -n "$window" ] || fail "the game window did not appear"
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true

keys() {
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.3
  done
}

# Return leaves the title; the help comes up with the menu the first time,
# and any key sends it away.
leave_title
# The focus shows on "Ein Spieler", then walks to "Los geht es!".
keys Down Down Down Down
[ -n "$menu_shot" ] && import -window root "$menu_shot" 2>/dev/null
keys Return
wait_for on_field || fail "Return on \"Los geht es!\" did not start the level"
level_runs || fail "the level does not run"
keys Right Right
# Escape asks to break the run off, in a window that was not there before;
# Return answers "Ja".
shown_before=$(xdotool search --onlyvisible --name '.' 2>/dev/null)
xdotool key Escape
question() { xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vxF "$shown_before" | head -n1 | grep .; }
wait_for question >/dev/null || fail "Escape did not ask whether to break the run off"
timeout 5 xdotool windowfocus --sync "$(question)" 2>/dev/null || true
xdotool key Return
wait_for grep -q '^Ende:' "$work/run.txt" 2>/dev/null
grep -q '^Spiel: Folge' "$work/run.txt" 2>/dev/null || fail "no run of the sequence was recorded"
grep -q '^Ende: [0-9]* abgebrochen' "$work/run.txt" || fail "the run was not broken off: $(cat "$work/run.txt")"
grep -q '^Taste: [0-9]* Right$' "$work/run.txt" || fail "the steps in the level were not recorded"

# Back on the menu: the focus comes back on "Los geht es!", three more
# steps lead to "Beenden".
wait_for on_menu || fail "the menu did not come back"
keys Down Down Down Down Return
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_for game_ended
kill -0 "$game_pid" 2>/dev/null && fail "\"Beenden\" chosen by keys did not end the game"
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "title, menu, level and back by keys alone"
