# Sourced by the end-to-end scripts. Gives them a work folder `work`, and ends
# the game (`game_pid`) and the X server (`xvfb_pid`) they started, and removes
# the folder, whenever the script exits.
work=$(mktemp -d)
# The programs keep their settings and high scores in the work folder, never
# in the configuration of the person running the tests.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
xvfb_pid=
game_pid=
end_session() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap end_session EXIT

# require_tools TOOL... ends the script as skipped (77) when a tool is missing.
require_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
  done
}

# start_xvfb SIZE starts a private X server of SIZE (e.g. 1024x768) on a
# display it picks itself, and sets DISPLAY. Returns 1 when it did not come up.
start_xvfb() {
  # Xvfb writes the display's number to fd 5 once it takes clients.
  Xvfb -displayfd 5 -screen 0 "$1x24" -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  unset QT_QPA_PLATFORM
}

# fail MESSAGE ends the script with status 1, after a screenshot into
# $failure_shot (when set) and the lines of $program_log (when it has any).
failure_shot=
program_log=
fail() {
  echo "FAIL: $*" >&2
  [ -n "$failure_shot" ] && [ -n "${DISPLAY:-}" ] && import -window root "$failure_shot" 2>/dev/null
  [ -n "$program_log" ] && [ -s "$program_log" ] && sed 's/^/LOG: /' "$program_log" >&2
  exit 1
}

# wait_for COMMAND... runs the command until it succeeds, for at most about
# a minute, or $wait_tries tenths of a second: a bound that only a fault
# reaches, also on a busy machine.
wait_tries=600
wait_for() {
  local tries=$wait_tries
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# press_until KEY COMMAND... presses KEY until the command succeeds, waiting
# five seconds for it after each press, for about a minute in all: a key
# lost while a window takes the keyboard is sent once more. Only for a key
# that does no harm when it comes twice.
press_until() {
  local key=$1 presses=12
  shift
  until xdotool key "$key" && wait_tries=50 wait_for "$@"; do
    presses=$((presses - 1))
    [ "$presses" -gt 0 ] || return 1
  done
}

# visible_window NAME prints the first window on the screen whose title
# matches NAME, and fails when there is none.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep .; }
# window_named NAME waits until a window whose title matches NAME is on the
# screen, prints it, and fails when none came.
window_named() { wait_for visible_window "$1"; }
# has_focus WINDOW: whether WINDOW has the keyboard.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# client WINDOW prints X Y WIDTH HEIGHT of the window's client area, as the
# X server has it; framed WINDOW the same with the frame the window manager
# drew around it.
client() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }'
}
framed() {
  local x y w h left right top bottom
  read -r x y w h <<<"$(client "$1")"
  read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)"
  echo $((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))
}

# start_window_manager starts openbox on the X server and waits until it has
# taken over: a window mapped while it is still starting may never show.
# Its process is `wm_pid`, which the script ends.
wm_pid=
start_window_manager() {
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  # Ready, or gone: on a busy machine openbox has been seen to give up at
  # once ("Failed to open the display") where every other client got in, so
  # one that has gone gets two more tries; one still starting after a
  # minute gets none.
  wm_settled() { wm_ready || ! kill -0 "$wm_pid" 2>/dev/null; }
  for _ in 1 2 3; do
    openbox >>"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_tries=600 wait_for wm_settled || break
    wm_ready && return 0
    sleep 1
  done
  cat "$work/openbox.log"
  fail "the window manager did not start"
}
