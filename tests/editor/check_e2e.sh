#!/usr/bin/env bash
# The checks run beside the editor's window. "Level prüfen" on a 200 × 200
# level the demo player cannot finish (its one cheese is walled in): while
# the check plays, the pointer moved over the level changes the cell named
# in the status line, and the check's button there stops it, with no box.
# Then "Sammlung prüfen" on "Zoppels Reise": its table fills as the levels
# are checked and shows how far the check has come.
#   check_e2e.sh UKO COLLECTION_FOLDER [SHOT_PREFIX]
set -uo pipefail
uko=$(realpath "$1")
collection=$(realpath "$2")
shots=${3:+$(realpath -m "$3")}

source "$(dirname "$(realpath "$0")")/../game/xvfb_session.sh"
require_tools Xvfb xdotool xprop xwininfo openbox import compare convert
source "$(dirname "$(realpath "$0")")/uko_session.sh"
trap stop_uko_session EXIT
start_xvfb 1600x1200 || exit 1
failure_shot=${shots:+$shots-failed.png}
program_log="$work/uko.log"
start_window_manager

# 200 lines of 200 cells: a wall around, floor, the black mouse near the top
# left, the cats, the snake and the ghost in the middle, and one cheese
# walled in at the bottom right.
wall=$(printf '1%.0s' $(seq 200))
floor=$(printf '0%.0s' $(seq 198))
near_corner=$(printf '0%.0s' $(seq 195))
{
  printf '%s\r\n' "$wall"
  printf '1S%s1\r\n' "${floor:1}"
  for line in $(seq 3 196); do
    if [ "$line" = 100 ]; then printf '1%sUVCD%s1\r\n' "${floor:0:95}" "${floor:0:99}"
    else printf '1%s1\r\n' "$floor"; fi
  done
  printf '1%s1111\r\n' "$near_corner"
  printf '1%s1_11\r\n' "$near_corner"
  printf '1%s1111\r\n' "$near_corner"
  printf '%s\r\n' "$wall"
} >"$work/endlos.lei"
[ "$(wc -l <"$work/endlos.lei")" -eq 200 ] || fail "the level has not 200 lines"
cp -r "$collection" "$work/reise"
mkdir "$work/tmp"
export HOME="$work" TMPDIR="$work/tmp"
cd "$work" || exit 1
start_uko "$uko"
load_through_dialog "$work/endlos.lei" "$wid"

# The window's place on the screen, and pictures of the left and the right
# part of its status line (the cell under the pointer; a running check).
eval "$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {print "wx=" $NF}
  /Absolute upper-left Y/ {print "wy=" $NF} /Width:/ {print "ww=" $NF} /Height:/ {print "wh=" $NF}')"
# A picture of the screen, NAME.png, and of two parts of the editor's status
# line in it: the cell under the pointer at its left (NAME-cell.png) and a
# running check at its right (NAME-check.png).
snap() {
  import -window root "$work/$1.png" 2>/dev/null || return 1
  convert "$work/$1.png" -crop "$((ww * 3 / 10))x20+${wx}+$((wy + wh - 21))" +repage "$work/$1-cell.png"
  convert "$work/$1.png" -crop "$((ww / 2))x20+$((wx + ww / 2))+$((wy + wh - 21))" +repage "$work/$1-check.png"
}
differ() { # A B: the two pictures differ in some pixels
  local pixels
  pixels=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1) || true
  [ "${pixels%% *}" != 0 ]
}

# Ten minutes of play on this level take the check about a second: should it
# end by itself before the button is reached, its box is closed and the
# check begun again.
started() { snap running && differ idle-check running-check; }
# The pointer's cell is named while the check still shows in the same picture.
moved() { snap moved && differ running-cell moved-cell; }
stopped() { snap now && ! differ idle-check now-check; }
box_shown() { xdotool search --onlyvisible --name '^UKO$' >/dev/null 2>&1; }
close_box() {
  local box
  box=$(xdotool search --onlyvisible --name '^UKO$' | head -n1)
  focus "$box" && xdotool key Return
  wait_for bash -c "! xdotool search --onlyvisible --name '^UKO\$' >/dev/null 2>&1" || fail "the box stayed"
}
check_once() {
  # Away from the level the status line names no cell; no check runs yet.
  focus "$wid" || fail "the editor has no focus"
  xdotool mousemove $((wx + ww - 5)) $((wy + 5))
  sleep 0.2
  snap idle
  # "Level" is the menu before the last, "Sammlung"; its first entry is the check.
  xdotool key alt
  sleep 0.3
  xdotool key Left Left Down Return
  wait_tries=50 wait_for started || return 1
  # The window answers while the demo player plays: the pointer on the level
  # changes the cell named in the status line.
  xdotool mousemove $((wx + 250)) $((wy + 200))
  wait_for moved || fail "the status line did not follow the pointer"
  differ idle-check moved-check || return 1
  # The check's button is the status line's last entry, at its right end.
  xdotool mousemove $((wx + ww - 30)) $((wy + wh - 11)) click 1
  wait_for stopped || fail "the button did not stop the check"
  ! box_shown
}
done_once=
for _ in 1 2 3 4 5 6 7 8; do
  if check_once; then done_once=1; break; fi
  box_shown && close_box
done
[ -n "$done_once" ] || fail "the check always ended before its button was pressed"
if [ -n "$shots" ]; then
  cp "$work/moved.png" "$shots-level-check.png"
  cp "$work/now.png" "$shots-level-stopped.png"
fi

# "Sammlung prüfen" on Zoppels Reise: "Sammlung" is the last menu, its second
# entry opens a collection.
focus "$wid" || fail "the editor has no focus"
xdotool key alt
sleep 0.3
xdotool key Left Down Down Return
wait_for visible_window 'Sammlung öffnen' >/dev/null || fail "no dialog to open a collection"
dialog=$(visible_window 'Sammlung öffnen')
focus "$dialog" || fail "the folder dialog has no focus"
xdotool key ctrl+a
xdotool type --delay 20 "$work/reise"
xdotool key Return
gone() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }
wait_for gone || fail "the folder dialog stayed"
# The table and the progress below it while the check goes on, and when it
# has ended (the picture stands still). Too quick to be seen once, the check
# is asked for again.
dialog_snap() { import -window root -crop "${tw}x${th}+${tx}+${ty}" +repage "$work/$1.png" 2>/dev/null; }
settled() { dialog_snap final && sleep 0.5 && dialog_snap again && ! differ final again; }
seen=
for _ in 1 2 3 4 5; do
  focus "$wid" || fail "the editor has no focus"
  xdotool key alt
  sleep 0.3
  # Up from the menu's first entry goes round to its last, "Sammlung testen".
  xdotool key Left Down Up Up Return
  wait_tries=50 wait_for visible_window '^Sammlung prüfen' >/dev/null || continue
  table=$(visible_window '^Sammlung prüfen')
  eval "$(xwininfo -id "$table" | awk '/Absolute upper-left X/ {print "tx=" $NF}
    /Absolute upper-left Y/ {print "ty=" $NF} /Width:/ {print "tw=" $NF} /Height:/ {print "th=" $NF}')"
  dialog_snap first
  import -window root "$work/first-screen.png"
  wait_for settled || fail "the table of \"Sammlung prüfen\" never stood still"
  import -window root "$work/final-screen.png"
  if differ first final; then seen=1; break; fi
  focus "$table" && xdotool key Escape
  wait_for bash -c "! xdotool search --onlyvisible --name '^Sammlung prüfen' >/dev/null 2>&1" || fail "the table stayed"
done
[ -n "$seen" ] || fail "\"Sammlung prüfen\" showed no progress: its table was full at once"
if [ -n "$shots" ]; then
  cp "$work/first-screen.png" "$shots-collection-check.png"
  cp "$work/final-screen.png" "$shots-collection-checked.png"
fi
echo "check_e2e: the window answered during \"Level prüfen\", its button stopped it; \"Sammlung prüfen\" filled its table"
