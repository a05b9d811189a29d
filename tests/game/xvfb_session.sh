# Sourced by the end-to-end scripts: start_xvfb SIZE WORK starts a private X
# server of SIZE (e.g. 1024x768) on a display it picks itself, sets DISPLAY
# and xvfb_pid (the caller kills it), and leaves its log in WORK/xvfb.log.
# Returns 1 when the server did not come up.
start_xvfb() {
  local size=$1 work=$2
  # Xvfb writes the display's number to fd 5 once it takes clients.
  Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  unset QT_QPA_PLATFORM
}
