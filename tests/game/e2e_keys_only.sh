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
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Valdorien$' | head -n1)
[ -n "$window" ] || fail "the game window did not appear"
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1

keys() {
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.3
  done
}

# Return leaves the title; the help comes up with the menu the first time,
# and any key sends it away.
keys Return
sleep 0.5
keys Escape
# The focus shows on "Ein Spieler", then walks to "Los geht es!".
keys Down Down Down Down
[ -n "$menu_shot" ] && import -window root "$menu_shot" 2>/dev/null
keys Return
sleep 1.5
keys Right Right
# Escape asks to break the run off; Return answers "Ja".
keys Escape
sleep 0.5
keys Return
for _ in $(seq 50); do
  grep -q '^Ende:' "$work/run.txt" 2>/dev/null && break
  sleep 0.1
done
grep -q '^Spiel: Folge' "$work/run.txt" 2>/dev/null || fail "no run of the sequence was recorded"
grep -q '^Ende: [0-9]* abgebrochen' "$work/run.txt" || fail "the run was not broken off: $(cat "$work/run.txt")"
grep -q '^Taste: [0-9]* Right$' "$work/run.txt" || fail "the steps in the level were not recorded"

# Back on the menu: the focus comes back on "Los geht es!", three more
# steps lead to "Beenden".
keys Down Down Down Down Return
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "\"Beenden\" chosen by keys did not end the game"
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "title, menu, level and back by keys alone"
