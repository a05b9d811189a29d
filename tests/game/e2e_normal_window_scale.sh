#!/usr/bin/env bash
# The normal window ("NormalesFenster") resized by the window system scales
# its content: the stage takes the largest quarter step that fits, centred on
# the dark margin, larger and smaller again; fullscreen takes the largest step
# the screen holds even when the game was started at factor 1, and leaving it
# brings back the window as it was.
#   e2e_normal_window_scale.sh ZOPPEL [screenshot-prefix]
set -uo pipefail
zoppel=$1
shots=${2:+$(realpath -m "$2")}

source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool xwininfo import convert openbox xprop
start_xvfb 1920x1080 || exit 1
start_window_manager
program_log="$work/game.log"
failure_shot=${shots:+$shots-failure.png}
mkdir -p "$XDG_CONFIG_HOME/Zoppel"
printf '[Spiel]\nNormalesFenster=true\n' >"$XDG_CONFIG_HOME/Zoppel/Zoppel.conf"

# The window's inner place on the screen, without the window manager's frame.
geometry() {
  local info
  info=$(xwininfo -id "$window") || return 1
  X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  WIDTH=$(awk '/Width:/ { print $NF }' <<<"$info")
  HEIGHT=$(awk '/Height:/ { print $NF }' <<<"$info")
}
# The stage's size on screen: the window's picture without its dark margin
# (and two pixels along each edge, where the window manager may draw).
stage_size() {
  geometry
  import -window root "$work/now.png" \
    && convert "$work/now.png" -crop "$((WIDTH - 4))x$((HEIGHT - 4))+$((X + 2))+$((Y + 2))" +repage -fuzz 1% -transparent '#18181C' -bordercolor none -border 1 -trim \
      -format '%wx%h' info:
}
# stage_at FACTOR: the stage is 797 x 574 at FACTOR, give or take a pixel and
# the edges left out.
stage_at() {
  local size width height
  size=$(stage_size) || return 1
  width=${size%x*} height=${size#*x}
  local expected_width expected_height
  expected_width=$(awk "BEGIN { printf \"%d\", 797 * $1 }")
  expected_height=$(awk "BEGIN { printf \"%d\", 574 * $1 }")
  [ "$width" -ge $((expected_width - 4)) ] && [ "$width" -le $((expected_width + 2)) ] \
    && [ "$height" -ge $((expected_height - 4)) ] && [ "$height" -le $((expected_height + 2)) ]
}
# expect_stage FACTOR NAME: waits for the stage at FACTOR, then keeps a screenshot NAME.
expect_stage() {
  wait_for stage_at "$1" || fail "the stage is $(stage_size), not at factor $1 ($2)"
  [ -n "$shots" ] && import -window root "$shots-$2.png"
  geometry
  echo "stage at factor $1: $(stage_size) in ${WIDTH}x$HEIGHT ($2)"
}

"$zoppel" --scale 1 >"$program_log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$')
[ -n "$window" ] || fail "the game window did not appear"
expect_stage 1 start

xdotool windowsize "$window" 1040 760
expect_stage 1.25 larger
xdotool windowsize "$window" 1450 1040
expect_stage 1.75 largest
xdotool windowsize "$window" 900 620
expect_stage 1 smaller
geometry
before="${WIDTH}x$HEIGHT"

timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key F11
expect_stage 1.75 fullscreen
[ "$WIDTH" = 1920 ] && [ "$HEIGHT" = 1080 ] || fail "fullscreen is ${WIDTH}x$HEIGHT"
xdotool key F11
back() { geometry; [ "${WIDTH}x$HEIGHT" = "$before" ]; }
wait_for back || fail "leaving fullscreen gave ${WIDTH}x$HEIGHT, not $before"
expect_stage 1 back
echo "the normal window scales its content: fine"
