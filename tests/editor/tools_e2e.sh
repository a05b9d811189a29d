#!/usr/bin/env bash
# The editor's rectangle tool in a real X server, used as a person uses it:
# "R" pressed on the keyboard, a frame dragged with real mouse moves (with a
# look at its preview half way), the level saved with Ctrl+S through the
# file dialog, and exactly that frame found in the file. Then a line dragged
# and dropped with Escape leaves the level as it was.
#   tools_e2e.sh UKO [screenshot.png]
# Besides screenshot.png, screenshot-preview.png shows the frame being dragged.
set -uo pipefail
uko=$(realpath "$1")
keep_shot=${2:-}


source "$(dirname "$0")/../game/xvfb_session.sh"
require_tools Xvfb xdotool import convert
uko_pid=
trap '[ -n "$uko_pid" ] && kill "$uko_pid" 2>/dev/null; end_session' EXIT
start_xvfb 1024x768 || exit 1

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$keep_shot" ]; then import -window root "$keep_shot" || true; fi
  if [ -s "$work/uko.log" ]; then sed 's/^/UKO: /' "$work/uko.log" >&2; fi
  exit 1
}

source "$(dirname "$0")/uko_session.sh"

# The save dialog starts in the test's own folder, and the settings go there.
export HOME="$work"
cd "$work" || exit 1
"$uko" >"$work/uko.log" 2>&1 &
uko_pid=$!

wid=$(window_named '^UKOS') || fail "no window UKOS"
find_level_field
shown_is() { shoot && cell_is "$@"; }

floor=00FF00 wall=840000 blue=00DEFF

wait_for shown_is 1 1 "$floor" || fail "the level was never drawn"
wait_for shown_is 0 1 "$wall" || fail "the border is not drawn"

# The light-blue tile "2" from the palette, then the rectangle by its key.
xdotool mousemove --sync $((X + 24 + 10)) $((field_y + 523 + 10)) click 1
xdotool key r

# From cell (3, 4) to (12, 9), in small moves as a hand drags.
xdotool mousemove --sync "$(cell_x 3)" "$(cell_y 4)" mousedown 1
for step in 1 2 3 4 5 6 7 8 9; do
  xdotool mousemove --sync $(($(cell_x 3) + step * 20)) $(($(cell_y 4) + step * 100 / 9))
done
# Half way the frame shows as a preview; the text is not touched yet.
preview() {
  shoot
  ! cell_is 12 4 "$floor" && ! cell_is 3 9 "$floor" && cell_is 7 6 "$floor"
}
wait_for preview || fail "no preview of the frame while dragging"
if [ -n "$keep_shot" ]; then cp "$work/shot.png" "${keep_shot%.png}-preview.png"; fi
xdotool mouseup 1

frame_drawn() {
  shoot
  local c
  for c in "3 4 $blue" "12 4 $blue" "3 9 $blue" "12 9 $blue" "7 4 $blue" "12 6 $blue" "7 6 $floor" "13 4 $floor" \
           "2 4 $floor" "3 10 $floor"; do
    set -- $c
    cell_is "$1" "$2" "$3" || return 1
  done
}
wait_for frame_drawn || fail "the frame is not on the screen"
if [ -n "$keep_shot" ]; then cp "$work/shot.png" "$keep_shot"; fi

# Ctrl+S on a level without a file opens the save dialog.
save_through_dialog "$work/frame"
wait_for test -s "$work/frame.lei" || fail "frame.lei was not written"

# The file is the new level with exactly that frame: cells of lines 4 and 9
# from column 3 to 12, and columns 3 and 12 of the lines between.
expected() {
  local line column row
  for line in $(seq 0 25); do
    row=""
    for column in $(seq 0 34); do
      if [ "$line" -eq 0 ] || [ "$line" -eq 25 ] || [ "$column" -eq 0 ] || [ "$column" -eq 34 ]; then
        row+=1
      elif [ "$column" -ge 3 ] && [ "$column" -le 12 ] && [ "$line" -ge 4 ] && [ "$line" -le 9 ] &&
           { [ "$line" -eq 4 ] || [ "$line" -eq 9 ] || [ "$column" -eq 3 ] || [ "$column" -eq 12 ]; }; then
        row+=2
      else
        row+=0
      fi
    done
    printf '%s\r\n' "$row"
  done
}
expected >"$work/expected.lei"
cmp -s "$work/frame.lei" "$work/expected.lei" || { diff <(tr -d '\r' <"$work/expected.lei") \
  <(tr -d '\r' <"$work/frame.lei") >&2; fail "frame.lei does not hold exactly the frame"; }

# A line dragged with "L", dropped with Escape before the button comes up,
# leaves the level unchanged: Ctrl+S writes the same file again.
xdotool key l
xdotool mousemove --sync "$(cell_x 5)" "$(cell_y 15)" mousedown 1
xdotool mousemove --sync "$(cell_x 9)" "$(cell_y 15)"
xdotool mousemove --sync "$(cell_x 15)" "$(cell_y 15)"
xdotool key Escape
xdotool mouseup 1
rm "$work/frame.lei"
xdotool key ctrl+s
wait_for test -s "$work/frame.lei" || fail "Ctrl+S did not write frame.lei again"
cmp -s "$work/frame.lei" "$work/expected.lei" || fail "the line dropped with Escape changed the level"
shoot
cell_is 9 15 "$floor" || fail "the dropped line is still on the screen"
echo "tools_e2e: the frame was dragged, saved and found in the file"
