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
