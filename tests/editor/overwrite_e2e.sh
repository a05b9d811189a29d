#!/usr/bin/env bash
# "Speichern unter...." over an existing level, through the real file dialog:
# the name typed without ".lei" is completed, and the editor asks before it
# replaces the file of that completed name. "Nein" leaves the file byte for
# byte, "Ja" replaces it.
#   overwrite_e2e.sh UKO
set -uo pipefail
uko=$(realpath "$1")


source "$(dirname "$(realpath "$0")")/../game/xvfb_session.sh"
require_tools Xvfb xdotool
uko_pid=
stop_uko() { [ -n "$uko_pid" ] && kill "$uko_pid" 2>/dev/null; end_session; }
trap stop_uko EXIT
start_xvfb 1024x768 || exit 1

program_log="$work/uko.log"

# The level on disk: three lines, unlike the editor's new level of 26.
printf '1111\r\n1S_1\r\n1111\r\n' >"$work/own1.lei"
cp "$work/own1.lei" "$work/own1.before"

export HOME="$work"
cd "$work" || exit 1
"$uko" --scale 1 >"$work/uko.log" 2>&1 &
uko_pid=$!
# A program's first start on a busy machine can be slow.
wait_tries=600 wait_for visible_window '^UKOS' >/dev/null || fail "no window UKOS"
wid=$(visible_window '^UKOS')

# Saves under the name typed, then answers the question with `key`.
save_as_own1() {
  xdotool windowfocus --sync "$wid" 2>/dev/null
  xdotool key ctrl+s
  wait_for visible_window 'Speichern|Save' >/dev/null || fail "no save dialog"
  local dialog
  dialog=$(visible_window 'Speichern|Save')
  wait_for has_focus "$dialog" || fail "the save dialog has no focus"
  xdotool key ctrl+a
  xdotool type --delay 20 "$work/own1"
  xdotool key Return
  wait_for visible_window '^Bestätigung$' >/dev/null || fail "nothing asked before own1.lei was replaced"
  local box
  box=$(visible_window '^Bestätigung$')
  wait_for has_focus "$box" || fail "the question has no focus"
  xdotool key "$1"
  wait_for bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Bestätigung\$')\" ]" \
    || fail "the question stayed"
}

save_as_own1 alt+n                          # "&Nein"
cmp -s "$work/own1.lei" "$work/own1.before" || fail "\"Nein\" changed own1.lei"
[ ! -e "$work/own1" ] || fail "a file own1 without \".lei\" was written"

save_as_own1 alt+j                          # "&Ja"
wait_for bash -c "[ \"\$(wc -l <'$work/own1.lei')\" -eq 26 ]" || fail "\"Ja\" did not replace own1.lei"
echo "overwrite_e2e: the editor asked before replacing own1.lei"
