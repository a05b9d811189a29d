# Sourced by the editor's end-to-end scripts, after they define `fail`:
# bounded waits and the save dialog, as a person answers it.

# Runs a command until it succeeds, for at most about 20 seconds.
wait_for() {
  local tries=200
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
