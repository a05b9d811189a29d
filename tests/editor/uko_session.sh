# Sourced by the editor's end-to-end scripts, after they define `fail`:
# bounded waits and the save dialog, as a person answers it.

# Runs a command until it succeeds, for at most about a minute, or
# $wait_tries tenths of a second.
wait_for() {
  local tries=${wait_tries:-600}
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# Presses Ctrl+S on a level without a file, waits for the save dialog to
# take the keyboard, types NAME there and confirms it.
save_through_dialog() {
  xdotool key ctrl+s
  wait_for xdotool search --onlyvisible --name 'Speichern|Save' >/dev/null 2>&1 || fail "no save dialog"
  local dialog
  dialog=$(xdotool search --onlyvisible --name 'Speichern|Save' | head -n1)
  # Typing waits until the dialog has the keyboard.
  wait_for bash -c "[ \"\$(xdotool getwindowfocus)\" = $dialog ]" || fail "the save dialog has no focus"
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# Presses Ctrl+O in the editor window WINDOW, types FILE into the open
# dialog, waits until the window's title names the file and gives the
# window the keyboard back (the closed dialog takes it along when no window
# manager hands it on).
load_through_dialog() {
  local file=$1 window=$2 dialog
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key ctrl+o
  wait_for visible_window 'Öffnen|Open|Laden' >/dev/null || fail "no open dialog"
  dialog=$(visible_window 'Öffnen|Open|Laden')
  wait_for has_focus "$dialog" || fail "the open dialog has no focus"
  xdotool type --delay 20 "$file"
  xdotool key Return
  wait_for bash -c "xdotool getwindowname $window | grep -qF '$(basename "$file")'" || fail "$file was not loaded"
  xdotool windowfocus --sync "$window" 2>/dev/null
  wait_for has_focus "$window" || fail "the editor has no focus after the dialog"
}

# focus WINDOW gives WINDOW the keyboard and waits until it has it.
focus() { xdotool windowactivate --sync "$1" 2>/dev/null; wait_for has_focus "$1"; }

# start_uko UKO starts the editor at factor 1, its output in $work/uko.log,
# as `uko_pid`; waits for its window, `wid`, and gives it the keyboard.
start_uko() {
  "$1" --scale 1 >"$work/uko.log" 2>&1 &
  uko_pid=$!
  wait_tries=600 wait_for visible_window '^UKOS' >/dev/null || fail "no window UKOS"
  wid=$(visible_window '^UKOS')
  focus "$wid" || fail "the editor has no focus"
}

# The level's cells on the screen at factor 1: the client area (562 high)
# lies between the menu bar and the status bar of 22 pixels, and the level
# starts at its left edge. find_level_field reads the window `wid` (its
# geometry stays in X, Y, WIDTH, HEIGHT) and sets field_x, field_y.
find_level_field() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  field_x=$X
  field_y=$((Y + HEIGHT - 22 - 562))
}
cell_x() { echo $((field_x + $1 * 20 + 10)); }
cell_y() { echo $((field_y + $1 * 20 + 10)); }
shoot() { import -window root "$work/shot.png"; }
colour_at() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
cell_is() { [ "$(colour_at "$(cell_x "$1")" "$(cell_y "$2")")" = "$3" ]; }

# stop_uko_session ends the editor, the window manager and the X server the
# script started; scripts set it as their exit trap.
uko_pid=
stop_uko_session() {
  [ -n "$uko_pid" ] && kill "$uko_pid" 2>/dev/null
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
  end_session
}
