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

# The pages of the game's classic window `window` (797 x 574 times its
# factor), told by what it shows in places: the title's green at its left,
# the help's button "Zurück" at its bottom, the menu's "Los geht es!".
# classic_part X Y WIDTH HEIGHT: that part of the window at factor 1 as the
# crop geometry of the window at its factor.
classic_part() {
  local width
  width=$(xwininfo -id "$window" 2>/dev/null | awk '/^ *Width:/ { print $2 }')
  [ -n "$width" ] && awk -v f="$width" -v x="$1" -v y="$2" -v w="$3" -v h="$4" \
    'BEGIN { f /= 797; printf "%dx%d+%d+%d", w * f, h * f, x * f, y * f }'
}
# dark_pixels X Y WIDTH HEIGHT counts the near-black pixels (text) there.
dark_pixels() {
  import -window "$window" -crop "$(classic_part "$@")" +repage "$work/page.png" 2>/dev/null || return 1
  convert "$work/page.png" -depth 8 txt:- | awk -F'[(),]' 'NR > 1 && $3 < 80 && $4 < 80 && $5 < 80 { n++ } END { print n + 0 }'
}
on_title() {
  import -window "$window" -crop "$(classic_part 10 300 1 1)" +repage "$work/page.png" 2>/dev/null \
    && [ "$(convert "$work/page.png" -format '%[hex:p{0,0}]' info: | cut -c1-6)" = 00FF00 ]
}
on_help() { ! on_title && [ "$(dark_pixels 363 512 70 24)" -gt 0 ]; }
on_menu() { [ "$(dark_pixels 342 272 75 25)" -gt 0 ] && [ "$(dark_pixels 363 512 70 24)" = 0 ]; }
# level_runs waits until the field (700 x 520 at (0, 32) of the classic
# window) has changed twice since the call: a running level animates its
# figures, and a key sent before has been taken.
field_picture() { import -window "$window" -crop "$(classic_part 0 32 700 520)" +repage "$1" 2>/dev/null; }
field_moved() {
  field_picture "$work/field-now.png" || return 1
  [ "$(compare -metric AE "$work/field-then.png" "$work/field-now.png" null: 2>&1)" != 0 ] \
    && mv "$work/field-now.png" "$work/field-then.png"
}
# on_field: the field shows a level, not the pages' grey.
on_field() {
  field_picture "$work/field-now.png" && [ "$(convert "$work/field-now.png" -fuzz 1% -fill black +opaque '#EFEFEF' \
    -fill white -opaque '#EFEFEF' -format '%[fx:mean < 0.1]' info:)" = 1 ]
}
level_runs() { wait_for field_picture "$work/field-then.png" && wait_for field_moved && wait_for field_moved; }
# leave_title: Return from the title to the menu, and Escape for the help
# that comes with the menu the first time; waits for each page.
leave_title() {
  local help=1
  grep -qs '^HilfeGezeigt=true' "$XDG_DATA_HOME/Zoppel/zustand.ini" && help=
  wait_for on_title || fail "the game shows no title"
  xdotool key Return
  if [ -n "$help" ]; then
    wait_for on_help || fail "Return on the title did not bring the help"
    xdotool key Escape
  fi
  wait_for on_menu || fail "the menu did not come"
}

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
