#!/usr/bin/env bash
# Reproduces, on request, what the editor did to a collection's folder, with
# the real editor in a private X server and throw-away HOME and XDG folders:
#   bin:  a collection whose "Papierkorb" is a link to another folder; a
#         level is removed ("Level aus der Sammlung nehmen");
#   two:  two editors open one collection; the first adds a level, then the
#         second moves one.
#   tools/repro/collection-editors.sh [FOLDER_OF_UKO] [bin|two|both] [SCREENSHOT_FOLDER]
# Prints what became of the folder; exits 1 when a level left the folder or
# a change was lost.
set -uo pipefail
here=$(dirname "$(realpath "$0")")
uko=$(realpath "${1:-$here/../../build/out}")/UKO
cases=${2:-both}
shots=${3:+$(realpath -m "$3")}
[ -x "$uko" ] || { echo "no editor at $uko"; exit 2; }
source "$here/../../tests/game/xvfb_session.sh"
require_tools Xvfb xdotool xwininfo openbox import
[ -n "$shots" ] && mkdir -p "$shots" && failure_shot="$shots/failure.png"
program_log="$work/uko.log"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR" && chmod 700 "$XDG_RUNTIME_DIR"
editors=()
stop_all() {
  stop_editors
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  end_session
}
trap stop_all EXIT
start_xvfb 1600x1200 || exit 1
start_window_manager
cd "$work" || exit 1

# Gives window $1 the keyboard; asked again while it does not have it, since
# a window that the window manager has not taken over yet is not activated.
focus() {
  for _ in $(seq 300); do
    xdotool windowactivate "$1" 2>/dev/null
    wait_tries=2 wait_for has_focus "$1" && return 0
  done
  return 1
}
shot() { [ -n "$shots" ] && mkdir -p "$shots" && import -window root "$shots/$1.png"; }
# The editor windows on the screen, one id a line.
editor_windows() { xdotool search --onlyvisible --name '^UKOS' 2>/dev/null | sort; }

# Starts an editor and sets `window` to its window.
start_editor() {
  "$uko" --scale 1 >>"$work/uko.log" 2>&1 &
  local pid=$!
  editors+=("$pid")
  for _ in $(seq 600); do
    window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^UKOS' 2>/dev/null | head -n1)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  fail "no editor window"
}

# Ends the editors started so far, and waits until they are gone.
stop_editors() {
  for pid in "${editors[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${editors[@]}"; do wait "$pid" 2>/dev/null; done
  editors=()
}

# A dialog titled $1 other than the editors, once it is on the screen
# (waiting at most $2 tenths of a second, a minute unless given).
dialog_named() {
  local found=
  for _ in $(seq "${2:-600}"); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -v -x -F "$(editor_windows)" | head -n1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# Opens the collection in folder $2 in the editor window $1: "Sammlung" is
# the last menu, "Sammlung öffnen …" its second entry.
open_collection() {
  local dialog= tries
  # A key lost while the window takes its focus leaves no dialog: once more.
  for tries in 100 600; do
    focus "$1" || fail "the editor has no focus"
    xdotool key alt
    sleep 0.3
    xdotool key Left Down Down Return
    dialog=$(dialog_named 'Sammlung öffnen' "$tries") && break
    xdotool key Escape Escape
  done
  [ -n "$dialog" ] || fail "no folder dialog"
  focus "$dialog" || fail "the folder dialog has no focus"
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
  gone() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }
  wait_for gone || fail "the folder dialog stayed"
}

# press WINDOW KEY CHECK...: presses KEY in WINDOW until CHECK succeeds. Qt
# may take a window's focus a moment after the X server gives it and drop a
# key that comes before: a key lost so is sent once more.
press() {
  local window=$1 key=$2
  shift 2
  focus "$window" || fail "the window has no focus for $key"
  xdotool key "$key"
  wait_tries=50 wait_for "$@" && return 0
  focus "$window" || fail "the window has no focus for $key"
  xdotool key "$key"
  wait_for "$@"
}

# Answers each message box (title "UKO") with Return, until none comes for
# a second and a half; a screenshot of the first goes to message-$1.
answer_messages() {
  local box
  for _ in 1 2 3; do
    box=$(dialog_named '^UKO$' 15) || return 0
    shot "message-$1"
    focus "$box" && xdotool key Return
    sleep 0.3
  done
}

three_levels() {
  mkdir -p "$1"
  for name in eins zwei drei; do printf '111111\r\n1S00_1\r\n111111\r\n' >"$1/$name.lei"; done
  printf 'Name=Reise\nReihenfolge=eins.lei, zwei.lei, drei.lei\n' >"$1/sammlung.ini"
}

status=0

if [ "$cases" = bin ] || [ "$cases" = both ]; then
  three_levels "$work/bin/reise"
  mkdir -p "$work/bin/anderswo"
  ln -s "$work/bin/anderswo" "$work/bin/reise/Papierkorb"
  start_editor
  open_collection "$window" "$work/bin/reise"
  # The first level is chosen in the side list; out of the collection with it.
  asked() { dialog_named 'Bestätigung' 1 >/dev/null; }
  press "$window" ctrl+shift+Delete asked || fail "no question before the level is taken out"
  confirm=$(dialog_named 'Bestätigung')
  focus "$confirm" && xdotool key Return
  # Either the level went, or a message says why it stays.
  settled() { [ ! -e "$work/bin/reise/eins.lei" ] || dialog_named '^UKO$' 1 >/dev/null; }
  wait_for settled || fail "the level neither went nor did a message come"
  answer_messages bin
  shot bin
  if [ -f "$work/bin/reise/eins.lei" ] && [ -z "$(ls -A "$work/bin/anderswo")" ]; then
    echo "bin: refused, eins.lei is still in the collection's folder and nothing went to the link's target"
  else
    echo "bin: LEFT THE FOLDER, the link's target now holds: $(ls -A "$work/bin/anderswo")"; status=1
  fi
  echo "bin: order now: $(grep '^Reihenfolge=' "$work/bin/reise/sammlung.ini")"
  stop_editors
fi

if [ "$cases" = two ] || [ "$cases" = both ]; then
  three_levels "$work/two/reise"
  start_editor
  first=$window
  open_collection "$first" "$work/two/reise"
  start_editor
  second=$window
  open_collection "$second" "$work/two/reise"
  # The first adds the level it edits (a new one, written as level.lei).
  added() { grep -q 'level.lei' "$work/two/reise/sammlung.ini"; }
  press "$first" ctrl+shift+a added || fail "the first editor added no level"
  # The second, which read the order before, moves its chosen first level down.
  moved() { grep -q '^Reihenfolge=zwei.lei, eins.lei' "$work/two/reise/sammlung.ini"; }
  press "$second" ctrl+shift+Down moved || fail "the second editor moved no level: $(cat "$work/two/reise/sammlung.ini")"
  answer_messages two
  shot two
  order=$(grep '^Reihenfolge=' "$work/two/reise/sammlung.ini")
  if [ "$order" = "Reihenfolge=zwei.lei, eins.lei, drei.lei, level.lei" ]; then
    echo "two: both changes kept: $order"
  else
    echo "two: A CHANGE WAS LOST: $order"; status=1
  fi
fi
exit "$status"
