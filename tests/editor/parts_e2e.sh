#!/usr/bin/env bash
# Parts of a level with the real mouse and keys in a real X server: a room
# of a stock level selected with "S" and a drag, copied with Ctrl+C, pasted
# with Ctrl+V as the brush, turned with Z, flipped with Y and laid
# elsewhere with a click;
# then a wall painted mirrored left-right ("Werkzeug → Spiegeln"), the level
# saved with Ctrl+S and its file checked cell for cell against the same
# operations worked out here. Then the largest level fitted with Ctrl+9 and
# its far corner painted.
#   parts_e2e.sh UKO [SHOT_FOLDER]
# SHOT_FOLDER keeps screenshots at zoom 0.5 and 2 with the selection, and of
# the fitted large level, for a look.
set -uo pipefail
uko=$(realpath "$1")
shots=${2:-}
here=$(dirname "$(realpath "$0")")
source "$here/../game/xvfb_session.sh"
require_tools Xvfb xdotool import convert
uko_pid=
trap '[ -n "$uko_pid" ] && kill "$uko_pid" 2>/dev/null; end_session' EXIT
start_xvfb 1024x768 || exit 1
[ -n "$shots" ] && mkdir -p "$shots" && failure_shot="$shots/failure.png"
program_log="$work/uko.log"
source "$here/uko_session.sh"

cp "$here/../../assets/levels/ein1.lev" "$work/raum.lei"
awk 'BEGIN {
  wall = ""; inner = "1"
  for (i = 0; i < 200; i++) wall = wall "1"
  for (i = 0; i < 198; i++) inner = inner "0"
  inner = inner "1"
  printf "%s\r\n", wall
  for (l = 0; l < 198; l++) printf "%s\r\n", inner
  printf "%s\r\n", wall
}' >"$work/big.lei"

export HOME="$work" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"
cd "$work" || exit 1
"$uko" --scale 1 >"$work/uko.log" 2>&1 &
uko_pid=$!
wid=$(window_named '^UKOS') || fail "no window UKOS"
find_level_field
floor=00FF00 wall=840000
level_drawn() { shoot && cell_is 1 1 "$floor"; }
wait_for level_drawn || fail "the new level was never drawn"
# Without a window manager the keyboard goes where it is sent.
xdotool windowfocus --sync "$wid" 2>/dev/null
wait_for has_focus "$wid" || fail "the editor has no focus"

load_through_dialog "$work/raum.lei" "$wid"
# Column 17, line 1: the cat "U" on floor, not the floor of the new level.
loaded() { shoot && ! cell_is 17 1 "$floor" && cell_is 4 1 "$floor"; }
wait_for loaded || fail "raum.lei is not shown"

# The room of paths in the middle: columns 13 to 21, lines 9 to 15.
xdotool key s
xdotool mousemove --sync "$(cell_x 13)" "$(cell_y 9)" mousedown 1
for step in 1 2 3 4; do
  xdotool mousemove --sync $(($(cell_x 13) + step * 40)) $(($(cell_y 9) + step * 30))
done
xdotool mouseup 1
xdotool key ctrl+c

# Zoomed out and in, the selection's outline stays a thin line.
if [ -n "$shots" ]; then
  xdotool key ctrl+minus ctrl+minus
  sleep 0.5
  import -window root "$shots/selection-zoom-0.5.png"
  # Ctrl and "=": xdotool's "plus" comes with Shift, which two zoom keys share.
  xdotool key ctrl+0 ctrl+equal ctrl+equal ctrl+equal
  sleep 0.5
  import -window root "$shots/selection-zoom-2.png"
  xdotool key ctrl+0
fi

# The copy as the brush, turned a quarter clockwise and flipped top to
# bottom, laid with its middle
# on column 5, line 5: 7 wide and 9 high, its top-left corner comes to
# column 2, line 1.
xdotool key ctrl+v z y
xdotool mousemove --sync "$(cell_x 4)" "$(cell_y 4)"
xdotool mousemove --sync "$(cell_x 5)" "$(cell_y 5)"
xdotool click 1
xdotool key Escape Escape

# "Werkzeug → Spiegeln → Links–rechts" with the keys: Alt, round to the
# fourth menu, open it, its last entry, its submenu's second.
xdotool key alt
xdotool key Right Right Right Down Up Right Down Return
# A wall with the pen and the middle button on line 24, column 5: the
# mirror image lands on column 29.
xdotool key b
xdotool mousemove --sync "$(cell_x 5)" "$(cell_y 24)" click 2
mirrored() { shoot && cell_is 29 24 "$wall"; }
wait_for mirrored || fail "the wall was not painted mirrored"

xdotool key ctrl+s
# The expected file: the room (columns 13 to 21, lines 9 to 15 counted from
# 0) turned clockwise, then flipped top to bottom, from column 2, line 1;
# the walls at columns 5 and 29 of line 24.
awk '{ sub(/\r$/, ""); row[NR - 1] = $0 } END {
  h = 7; w = 9
  for (j = 0; j < w; j++) {
    t = ""
    for (i = 0; i < h; i++) t = t substr(row[9 + h - 1 - i], 14 + j, 1)
    turned[j] = t
  }
  for (j = 0; j < w; j++) row[1 + j] = substr(row[1 + j], 1, 2) turned[w - 1 - j] substr(row[1 + j], 3 + h)
  row[24] = substr(row[24], 1, 5) "1" substr(row[24], 7, 23) "1" substr(row[24], 31)
  for (r = 0; r < NR; r++) printf "%s\r\n", row[r]
}' "$here/../../assets/levels/ein1.lev" >"$work/expected.lei"
saved_as_expected() { cmp -s "$work/raum.lei" "$work/expected.lei"; }
wait_for saved_as_expected || { diff <(tr -d '\r' <"$work/expected.lei") <(tr -d '\r' <"$work/raum.lei") >&2;
  fail "raum.lei does not hold the turned room and the mirrored wall"; }

# The largest level: it opens at 1 ×, Ctrl+9 shows it whole (4000 pixels
# in 520: an eighth), and a click paints its last inner cell.
load_through_dialog "$work/big.lei" "$wid"
xdotool key ctrl+9
corner=$((198 * 20 + 10))
eighth() { echo $(($1 + corner / 8)); }
whole() { shoot && [ "$(colour_at $((field_x + 499)) $((field_y + 499)))" = "$wall" ] &&
  [ "$(colour_at $((field_x + 501)) $((field_y + 300)))" != "$wall" ]; }
wait_for whole || fail "Ctrl+9 did not show the whole level"
xdotool mousemove --sync $((field_x + 24 + 10)) $((field_y + 523 + 10)) click 1
xdotool mousemove --sync "$(eighth "$field_x")" "$(eighth "$field_y")" click 1
[ -n "$shots" ] && sleep 0.5 && import -window root "$shots/whole-level.png"
xdotool key ctrl+s
line_199() { sed -n '199p' "$work/big.lei" | tr -d '\r'; }
wait_for bash -c "[ \"\$(sed -n 199p '$work/big.lei' | cut -c199)\" = 2 ]" ||
  fail "big.lei does not hold tile 2 in the last inner cell: $(line_199 | cut -c190-200)"
# Mirrored painting is still on: column 2 of that line took the tile too.
[ "$(line_199 | tr -d '0')" = 1221 ] || fail "other cells of line 199 changed: $(line_199 | tr -d '0')"
echo "parts_e2e: the room was copied, turned, pasted, the wall mirrored and the far corner painted"
