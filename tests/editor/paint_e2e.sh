#!/usr/bin/env bash
# The editor in a real X server, driven by real clicks: picks tiles and a
# figure on the palettes, paints cells, checks their colours on a screenshot,
# takes a cell back with Ctrl+Z, saves the level with Ctrl+S through the file
# dialog, checks the file, plays the level in the game with F5 when the game
# lies beside the editor, and ends the program through its menu, answering
# the question about the unsaved point first "Abbrechen", then "Nein".
#   paint_e2e.sh UKO [screenshot.png]
# Besides screenshot.png, screenshot-undo.png shows the level after Ctrl+Z.
# There is no window manager: the window stands where the program put it.
set -euo pipefail

uko=$(realpath "$1")
keep_shot=${2:-}
work=$(mktemp -d)
xvfb_pid=
uko_pid=
game_pid=

cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$uko_pid" ]; then kill "$uko_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  # What the screen showed then, for a look.
  if [ -n "$keep_shot" ] && [ -n "${DISPLAY:-}" ]; then import -window root "$keep_shot" || true; fi
  if [ -s "$work/uko.log" ]; then sed 's/^/UKO: /' "$work/uko.log" >&2; fi
  exit 1
}

source "$(dirname "$0")/uko_session.sh"

# The X server picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

# The dialog starts in the test's own folder; nothing of the user's is touched.
export HOME="$work"
cd "$work"
"$uko" >"$work/uko.log" 2>&1 &
uko_pid=$!

wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^UKOS' | head -n1) || fail "no window UKOS"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The client area, 816 x 562, lies between the menu bar and the status bar
# of 22 pixels; the playfield starts at its left edge.
status_bar=22
client_x=$X
client_y=$((Y + HEIGHT - status_bar - 562))
field_x=$client_x
field_y=$client_y

cell_x() { echo $((field_x + $1 * 20 + 10)); }
cell_y() { echo $((field_y + $1 * 20 + 10)); }

shoot() { import -window root "$work/shot.png"; }
# RRGGBB of the screen at (x, y) in the last screenshot.
colour_at() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
cell_is() {
  shoot
  [ "$(colour_at "$(cell_x "$1")" "$(cell_y "$2")")" = "$3" ]
}

click_at() { xdotool mousemove --sync "$1" "$2" click "${3:-1}"; }
click_cell() { click_at "$(cell_x "$1")" "$(cell_y "$2")" "${3:-1}"; }
# A palette entry or button by its place in the client area, clicked in its middle.
click_client() { click_at $((client_x + $1)) $((client_y + $2)); }

floor=00FF00 wall=840000 blue=00DEFF black=000000

# The first refresh draws the new level.
wait_for cell_is 1 1 "$floor" || fail "the level was never drawn"
wait_for cell_is 0 1 "$wall" || fail "the border is not drawn"

click_client $((24 + 10)) $((523 + 10))     # tile "2", light blue
click_cell 3 3
click_cell 4 3
click_cell 5 3
click_client $((152 + 10)) $((523 + 10))    # tile "1", wall
click_cell 3 5
click_cell 5 3 3                            # the right button paints floor
click_client $((296 + 10)) $((522 + 10))    # the black mouse "S"
click_cell 7 7
click_cell 9 7                              # moves it: (7, 7) is floor again

# Painted cells show at once; the refresh then draws them from the level text.
wait_for cell_is 9 7 "$black" || fail "the mouse was not placed"
click_client $((600 + 44)) $((520 + 12))    # "Aktualisieren"
check_cells() {
  shoot
  local c
  for c in "3 3 $blue" "4 3 $blue" "5 3 $floor" "3 5 $wall" "7 7 $floor" "9 7 $black" "12 12 $floor"; do
    set -- $c
    [ "$(colour_at "$(cell_x "$1")" "$(cell_y "$2")")" = "$3" ] || { echo "cell ($1, $2) is not $3" >&2; return 1; }
  done
}
wait_for check_cells || fail "the painted cells are not on the screen"
if [ -n "$keep_shot" ]; then cp "$work/shot.png" "$keep_shot"; fi

# A wall painted by mistake, taken back with Ctrl+Z: the cell is floor again
# and everything painted before stays.
click_client $((152 + 10)) $((523 + 10))    # tile "1", wall
click_cell 12 12
wait_for cell_is 12 12 "$wall" || fail "the wall at (12, 12) was not painted"
xdotool key ctrl+z
wait_for cell_is 12 12 "$floor" || fail "Ctrl+Z did not take the wall back"
wait_for check_cells || fail "Ctrl+Z took back more than the last stroke"
if [ -n "$keep_shot" ]; then cp "$work/shot.png" "${keep_shot%.png}-undo.png"; fi

# Ctrl+S on a level without a file opens the save dialog; the name typed
# there gets ".lei".
save_through_dialog "$work/maze"
wait_for test -s "$work/maze.lei" || fail "maze.lei was not written"
# A line of the new level, "1", 33 floor cells, "1", with cells changed: column character ...
floor_line() {
  local line="1000000000000000000000000000000000 1"
  line=${line// /}
  while [ $# -gt 0 ]; do
    line="${line:0:$1}$2${line:$(($1 + 1))}"
    shift 2
  done
  echo "$line"
}
line_is() {
  local actual
  actual=$(sed -n "$(($1 + 1))p" "$work/maze.lei" | tr -d '\r')
  [ "$actual" = "$2" ] || fail "line $1 of maze.lei is $actual, not $2"
}
line_is 3 "$(floor_line 3 2 4 2)"
line_is 5 "$(floor_line 3 1)"
line_is 7 "$(floor_line 9 S)"
line_is 12 "$(floor_line)"
[ "$(wc -l <"$work/maze.lei")" -eq 26 ] || fail "maze.lei does not have 26 lines"

# A point, not saved; then F5 plays the level in the game beside the editor.
click_client $((256 + 10)) $((522 + 10))    # the point "_"
click_cell 15 15
zoppel="$(dirname "$uko")/Zoppel"
if [ -x "$zoppel" ]; then
  xdotool key F5
  game=$(timeout 60 xdotool search --sync --onlyvisible --name '^Valdorien' | head -n1) || fail "F5 started no game"
  game_pid=$(xdotool getwindowpid "$game")
  kill "$game_pid"
  wait_for bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not end"
  kill -0 "$uko_pid" 2>/dev/null || fail "UKO ended with the game"
else
  echo "paint_e2e: no game beside the editor, F5 not tried"
fi

# "Datei", then the menu's last entry "Ende".
choose_ende() {
  click_at $((client_x + 20)) $((Y + (client_y - Y) / 2))
  # The menu is a window of its own, with no title that xdotool reads.
  menu_open() { xdotool search --onlyvisible --classname '^UKO$' | grep -qvx "$wid"; }
  wait_for menu_open || fail "the menu did not open"
  xdotool key Up Return
}
# The question about the unsaved point, titled with the program's name.
question() { xdotool search --onlyvisible --name '^UKO$' | head -n1; }
answer() {
  wait_for bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^UKO\$')\" ]" || fail "no question before Ende"
  local box
  box=$(question)
  wait_for bash -c "[ \"\$(xdotool getwindowfocus)\" = $box ]" || fail "the question has no focus"
  xdotool key "$1"
}
choose_ende
answer Escape                               # "Abbrechen": the editor stays
wait_for bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^UKO\$')\" ]" || fail "the question stayed"
kill -0 "$uko_pid" 2>/dev/null || fail "UKO ended although Abbrechen was chosen"
choose_ende
answer alt+n                                # "&Nein": ends without saving
wait_for bash -c "! kill -0 $uko_pid 2>/dev/null" || fail "UKO did not end"
line_is 15 "$(floor_line)"
status=0
wait "$uko_pid" || status=$?
uko_pid=
[ "$status" -eq 0 ] || fail "UKO ended with status $status"
echo "paint_e2e: the editor painted, showed and saved the level"
