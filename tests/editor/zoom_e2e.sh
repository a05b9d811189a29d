#!/usr/bin/env bash
# The largest level (200 x 200 cells) in the editor on a real X server with
# a window manager, at a screen size and a fractional factor: the level is
# loaded through the file dialog, zoomed with Ctrl and the wheel, scrolled
# to its far corner with the wheel (with Shift sideways), the last inner cell
# is painted with a real click and saved, and the saved file is checked.
# After "Neu" the large level's pictures must have been given back.
#   zoom_e2e.sh UKO WIDTHxHEIGHT FACTOR ZOOM_NOTCHES FULLSCREEN(0|1) [SHOT_FOLDER]
# ZOOM_NOTCHES turns the wheel with Ctrl held (up zooms in, negative out).
# The screenshots (level.png, corner.png) stay in SHOT_FOLDER for a look.
set -uo pipefail
uko=$(realpath "$1")
screen=$2
factor=$3
notches=$4
fullscreen=$5
shots=${6:-}

source "$(dirname "$(realpath "$0")")/../game/xvfb_session.sh"
source "$(dirname "$(realpath "$0")")/uko_session.sh"
require_tools Xvfb xdotool xwininfo openbox import convert compare xprop
uko_pid=
stop_uko() { [ -n "$uko_pid" ] && kill "$uko_pid" 2>/dev/null; [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; end_session; }
trap stop_uko EXIT
start_xvfb "$screen" || exit 1
start_window_manager
[ -n "$shots" ] && mkdir -p "$shots" && failure_shot="$shots/failure.png"
program_log="$work/uko.log"

# The level: a wall around floor, written as the editor writes its files.
awk 'BEGIN {
  wall = ""; inner = "1";
  for (i = 0; i < 200; i++) wall = wall "1";
  for (i = 0; i < 198; i++) inner = inner "0";
  inner = inner "1";
  printf "%s\r\n", wall;
  for (l = 0; l < 198; l++) printf "%s\r\n", inner;
  printf "%s\r\n", wall;
}' >"$work/big.lei"

export HOME="$work"
cd "$work" || exit 1
"$uko" --scale "$factor" >"$work/uko.log" 2>&1 &
uko_pid=$!
wait_tries=600 wait_for visible_window '^UKOS' >/dev/null || fail "no window UKOS"
wid=$(visible_window '^UKOS')

status_bar=22
# Device pixels of `logical` widget pixels at the factor.
px() { awk -v v="$1" -v f="$factor" 'BEGIN { printf "%d", v * f + 0.5 }'; }
# The window's place on the screen, as X itself reports it: xdotool's
# is off by the frame under a window manager.
geometry() {
  local info
  info=$(xwininfo -id "$wid")
  X=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
  WIDTH=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
  HEIGHT=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
  client_x=$X
  client_right=$((X + WIDTH))
  client_bottom=$((Y + HEIGHT - $(px $status_bar)))
}
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$uko_pid/status"; }
# The memory of a settled editor: measured once its window has stopped
# changing (the zoom drawn) and two readings a moment apart agree within
# 1 %, the same way for both sides of the comparison.
window_still() {
  import -window "$wid" "$work/still-a.png" && sleep 0.3 && import -window "$wid" "$work/still-b.png" \
    && [ "$(compare -metric AE "$work/still-a.png" "$work/still-b.png" null: 2>&1)" = 0 ]
}
rss_steady() {
  local first
  first=$(rss_kb) && sleep 0.5 && settled_rss=$(rss_kb) \
    && [ $((settled_rss * 100)) -le $((first * 101)) ] && [ $((first * 100)) -le $((settled_rss * 101)) ]
}
# zoom_and_measure: the level just made by "Neu", once drawn, zoomed by the
# notches; the memory is read once the zoomed level is drawn and settled.
zoom_and_measure() {
  wait_for window_still || fail "the new level's window never stopped changing"
  cp "$work/still-b.png" "$work/unzoomed.png"
  zoom_by_notches
  zoomed() { import -window "$wid" "$work/now.png" && [ "$(compare -metric AE "$work/unzoomed.png" "$work/now.png" null: 2>&1)" != 0 ]; }
  [ "$notches" -eq 0 ] || wait_for zoomed || fail "the wheel did not zoom the new level"
  wait_for window_still || fail "the zoomed window never stopped changing"
  wait_for rss_steady || fail "the editor's memory never settled"
}

floor=00FF00 wall=840000 blue=00DEFF

# A fresh editor with its new level of 35 x 26 cells.
geometry
level_drawn() { shoot && [ "$(colour_at $((client_x + $(px 30))) $((client_bottom - $(px 562) + $(px 30))))" = "$floor" ]; }
wait_for level_drawn || fail "the new level was never drawn"

if [ "$fullscreen" = 1 ]; then
  xdotool key F11
  full() { geometry; [ "$WIDTH" = "${screen%x*}" ] && [ "$HEIGHT" = "${screen#*x}" ]; }
  wait_for full || fail "F11 did not make the window fill the screen"
fi
geometry
# The level's room: left of the tool column, above the palettes (client pixels 700 x 520 at first).
room_right=$((client_right - $(px 116)))
room_bottom=$((client_bottom - $(px 42)))
room_top=$((client_bottom - $(px 562)))
mid_x=$(((client_x + room_right) / 2))
mid_y=$(((room_top + room_bottom) / 2))

# Zoom with Ctrl and the wheel over the level; a level opens at 1 × (or larger when it fits).
zoom_by_notches() {
  xdotool mousemove --sync "$mid_x" "$mid_y"
  if [ "$notches" -ne 0 ]; then
    local button=4
    [ "$notches" -lt 0 ] && button=5
    xdotool keydown ctrl click --repeat "${notches#-}" --delay 80 "$button" keyup ctrl
  fi
}
zoom_by_notches
# A small level loaded through the same dialog, then "Neu" (which opens the
# new level at 1 ×, zoomed again): the memory to compare with once the
# large level has come and gone the same way. The dialog's own memory is
# then counted on both sides.
# The small level: the large one's top-left corner, 35 x 26 cells.
head -n 26 "$work/big.lei" | cut -c1-35 >"$work/small.lei"
load_through_dialog "$work/small.lei" "$wid"
xdotool key ctrl+n
wait_for bash -c "xdotool getwindowname $wid | grep -vq small.lei" || fail "Neu did not replace small.lei"
zoom_and_measure
fresh_rss=$settled_rss

# Ctrl+O and the file dialog.
load_through_dialog "$work/big.lei" "$wid"
# It opens at 1 ×: zoomed again as the small level was.
zoom_by_notches

# Scroll to the far corner with the wheel, down, then sideways with Shift.
xdotool mousemove --sync "$mid_x" "$mid_y"

xdotool click --repeat 300 --delay 4 5
xdotool keydown shift click --repeat 300 --delay 4 5 keyup shift

# The last pixels of the level's wall in a row and in a column of the room.
last_wall_x() {
  convert "$work/shot.png" -crop "$((room_right - client_x))x1+${client_x}+$1" -depth 8 txt:- |
    awk -v x0="$client_x" -F'[,:]' '/#840000/ { last = $1 } END { print x0 + last }'
}
last_wall_y() {
  convert "$work/shot.png" -crop "1x$((room_bottom - room_top))+$1+${room_top}" -depth 8 txt:- |
    awk -v y0="$room_top" -F'[,:]' '/#840000/ { last = $2 } END { print y0 + last }'
}
at_corner() {
  shoot
  edge_x=$(last_wall_x "$mid_y")
  edge_y=$(last_wall_y "$mid_x")
  # Close to the room's edges, past the scroll bars: the corner is shown.
  [ $((room_right - edge_x)) -lt "$(px 40)" ] && [ $((room_bottom - edge_y)) -lt "$(px 40)" ]
}
wait_for at_corner || fail "the wheel did not bring the far corner into view (wall ends at $edge_x, $edge_y)"

# The size of a cell on the screen: the wall column's width in the row.
first_wall_x() {
  convert "$work/shot.png" -crop "$((room_right - client_x))x1+${client_x}+$1" -depth 8 txt:- |
    awk -v x0="$client_x" -F'[,:]' '/#840000/ && !seen { first = $1; seen = 1 } END { print x0 + first }'
}
cell=$((edge_x - $(first_wall_x "$mid_y") + 1))
[ "$cell" -gt 4 ] || fail "no wall column found"
target_x=$((edge_x - cell - cell / 2))
target_y=$((edge_y - cell - cell / 2))
[ "$(colour_at "$target_x" "$target_y")" = "$floor" ] || fail "the last inner cell is not floor on the screen"

# The palettes and the selected tool stay in sight: tile "2" in its place.
palette_x=$((client_x + $(px 34)))
palette_y=$((client_bottom - $(px 29)))
[ "$(colour_at "$palette_x" "$palette_y")" = "$blue" ] || fail "the palette is not at $palette_x, $palette_y (window $X, $Y, $WIDTH x $HEIGHT)"
[ -n "$shots" ] && cp "$work/shot.png" "$shots/level.png"

xdotool mousemove --sync "$palette_x" "$palette_y" click 1
xdotool mousemove --sync "$target_x" "$target_y" click 1
painted() { shoot && [ "$(colour_at "$target_x" "$target_y")" = "$blue" ]; }
wait_for painted || fail "the click did not paint the last inner cell"
[ -n "$shots" ] && cp "$work/shot.png" "$shots/corner.png"

xdotool key ctrl+s
line_199() { sed -n '199p' "$work/big.lei" | tr -d '\r'; }
saved() { [ "$(line_199 | cut -c199)" = 2 ]; }
wait_for saved || fail "big.lei does not hold tile 2 in the last inner cell: $(line_199 | cut -c190-200)"
[ "$(line_199 | tr -d '0' )" = 121 ] || fail "more than one cell of line 199 changed: $(line_199)"
[ "$(grep -c . "$work/big.lei")" -eq 200 ] || fail "big.lei does not have 200 lines"

# "Neu": the new level in place of the large one, and the memory back.
xdotool key ctrl+n
wait_for bash -c "xdotool getwindowname $wid | grep -vq big.lei" || fail "Neu did not replace the level"
# The new level opens at 1 ×: zoomed as the fresh one was, it is compared alike.
zoom_and_measure
after_rss=$settled_rss
echo "zoom_e2e: RSS fresh ${fresh_rss} kB, after the large level and Neu ${after_rss} kB"
if [ -n "${ZOPPEL_MEMORY_UNMEASURED:-}" ]; then
  echo "zoom_e2e: the memory given back is not measured in this build"
else
  [ $((after_rss * 10)) -le $((fresh_rss * 12)) ] \
    || fail "the large level's memory was kept: $after_rss kB against $fresh_rss kB fresh"
fi

echo "zoom_e2e: the far corner of the largest level was painted and saved at $screen, factor $factor"
