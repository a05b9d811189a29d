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
require_tools Xvfb xdotool import convert python3
uko_pid=
trap '[ -n "$uko_pid" ] && kill "$uko_pid" 2>/dev/null; end_session' EXIT
start_xvfb 1024x768 || exit 1
[ -n "$shots" ] && mkdir -p "$shots" && failure_shot="$shots/failure.png"
program_log="$work/uko.log"
source "$here/uko_session.sh"

cp "$here/../../assets/levels/ein1.lev" "$work/raum.lei"
python3 - "$work/big.lei" <<'PY'
import sys
rows = ["1" * 200] + ["1" + "0" * 198 + "1"] * 198 + ["1" * 200]
open(sys.argv[1], "wb").write(b"".join(r.encode() + b"\r\n" for r in rows))
PY

export HOME="$work" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"
cd "$work" || exit 1
"$uko" --scale 1 >"$work/uko.log" 2>&1 &
uko_pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^UKOS' | head -n1) || fail "no window UKOS"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The client area (562 high) lies between the menu bar and the status bar
# of 22 pixels; the level starts at its top-left corner.
field_x=$X
field_y=$((Y + HEIGHT - 22 - 562))
cell_x() { echo $((field_x + $1 * 20 + 10)); }
cell_y() { echo $((field_y + $1 * 20 + 10)); }
shoot() { import -window root "$work/shot.png"; }
colour_at() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
cell_is() { [ "$(colour_at "$(cell_x "$1")" "$(cell_y "$2")")" = "$3" ]; }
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
python3 - "$here/../../assets/levels/ein1.lev" "$work/raum.lei" <<'PY' || fail "raum.lei does not hold the turned room and the mirrored wall"
import sys, time
rows = [list(r) for r in open(sys.argv[1], "rb").read().decode().split("\r\n") if r]
room = [r[13:22] for r in rows[9:16]]
turned = [[room[len(room) - 1 - i][j] for i in range(len(room))] for j in range(len(room[0]))]
turned.reverse()
for i, r in enumerate(turned):
    rows[1 + i][2:2 + len(r)] = r
rows[24][5] = rows[24][29] = "1"
expected = ["".join(r) for r in rows]
for _ in range(100):
    saved = open(sys.argv[2], "rb").read().decode().split("\r\n")
    if saved[:-1] == expected:
        sys.exit(0)
    time.sleep(0.1)
for e, s in zip(expected, saved):
    print(("  " if e == s else "! ") + s + ("" if e == s else "   wanted " + e), file=sys.stderr)
sys.exit(1)
PY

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
