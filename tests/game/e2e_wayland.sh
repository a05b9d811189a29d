#!/usr/bin/env bash
# The game under Wayland (Weston), where no window can be placed or kept in
# front of another: the classic look is one window filling the screen, the
# stage centred on the backdrop's grey, and no backdrop window; F11 takes it
# to the dark fullscreen and back, never leaving a grey window over the game;
# the editor's play-test is a normal window. First with Weston's headless
# back end (start and screenshot), then with its X11 back end in Xvfb, which
# takes xdotool's keys.
#   e2e_wayland.sh ZOPPEL LEVEL [screenshot-prefix]
set -uo pipefail
zoppel=$1
level=$2
shots=${3:+$(realpath -m "$3")}

source "$(dirname "$0")/xvfb_session.sh"
require_tools weston weston-screenshooter Xvfb xdotool import convert
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
program_log="$work/game.log"
settings="$XDG_CONFIG_HOME/Zoppel/Zoppel.conf"
weston_pid=
end_wayland() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  end_session
}
trap end_wayland EXIT

# start_weston BACKEND: Weston of 1920 x 1080 on a socket of its own; skipped
# (77) only when Weston cannot start at all.
start_weston() {
  export WAYLAND_DISPLAY="wl-zoppel-$1"
  weston --backend="$1-backend.so" --use-pixman --width=1920 --height=1080 --socket="$WAYLAND_DISPLAY" \
    --idle-time=0 --debug >"$work/weston-$1.log" 2>&1 &
  weston_pid=$!
  socket_up() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; }
  wait_for socket_up || { cat "$work/weston-$1.log"; echo "weston ($1) did not start"; exit 77; }
}
stop_programs() {
  kill "$game_pid" "$weston_pid" 2>/dev/null
  wait "$game_pid" "$weston_pid" 2>/dev/null
  game_pid= weston_pid=
}
start_game() {
  QT_QPA_PLATFORM=wayland "$zoppel" "$@" >>"$program_log" 2>&1 &
  game_pid=$!
}

# The screen now, into $work/now.png: Weston's own screenshot.
screenshot() {
  rm -f "$work"/wayland-screenshot*.png
  (cd "$work" && weston-screenshooter >/dev/null 2>&1) && mv "$work"/wayland-screenshot*.png "$work/now.png"
}
# RRGGBB of the last screenshot at (x, y).
colour_at() { convert "$work/now.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
# near RRGGBB EXPECTED: each channel within a few steps (a back end may
# round the colours of what it shows).
near() {
  local a=$1 b=$2 i
  for i in 0 2 4; do
    local d=$((16#${a:i:2} - 16#${b:i:2}))
    [ "${d#-}" -le 6 ] || return 1
  done
}
grey=EFEFEF
dark=18181C
# (Weston draws its pointer at the screen's top left corner: the margins are
# looked at further in.)
# The classic look in one window: grey in the margins and beside the stage,
# the title's picture right inside the stage's left edge, which lies where
# a centred stage at 1.75 does (x = 262 to 1657).
classic_look() {
  screenshot && near "$(colour_at 10 300)" $grey && near "$(colour_at 1915 1075)" $grey \
    && near "$(colour_at 250 540)" $grey && ! near "$(colour_at 300 540)" $grey
}
shoot() { [ -n "$shots" ] && cp "$work/now.png" "$shots-$1.png"; true; }

# 1. Headless: the game starts as the classic look in one window.
start_weston headless
start_game
wait_for classic_look || { shoot failure; fail "no classic look in one window (corner $(colour_at 10 300), stage edge $(colour_at 300 540))"; }
shoot classic
stop_programs

# 2. The X11 back end in Xvfb, for the keys.
start_xvfb 1920x1080 || exit 1
start_weston x11
screenshot() { import -window root "$work/now.png"; }
start_game
wait_for classic_look || { shoot failure; fail "no classic look in one window under the X11 back end"; }
weston_window=$(xdotool search --name '^Weston Compositor' | head -n1)
[ -n "$weston_window" ] && xdotool windowfocus "$weston_window" 2>/dev/null
xdotool mousemove 960 540
dark_margin() { screenshot && near "$(colour_at 10 300)" $dark && ! near "$(colour_at 960 540)" $dark; }
xdotool key F11
wait_for dark_margin || { shoot failure; fail "F11 did not bring the dark fullscreen (corner $(colour_at 10 300))"; }
shoot fullscreen
grep -q '^Vollbild=true' "$settings" || fail "fullscreen was not kept in the settings"
xdotool key F11
wait_for classic_look || { shoot failure; fail "leaving fullscreen did not bring back the game in one window"; }
shoot back
grep -q '^Vollbild=false' "$settings" || fail "leaving fullscreen was not kept in the settings"
# Keys still reach the game, not a backdrop: F1 brings the help over the title.
# (Below the pointer, which stands in the middle: the title's green there.)
help_up() { screenshot && near "$(colour_at 960 700)" $grey; }
xdotool key F1
wait_for help_up || { shoot failure; fail "F1 after leaving fullscreen did not reach the game"; }
kill "$game_pid" && wait "$game_pid" 2>/dev/null
game_pid=

# 3. The editor's play-test: a normal window, the desktop's background beside it.
start_game /TestLevelLoadFunktionMitErweitertenFunktionen "$level"
normal_window() { screenshot && ! near "$(colour_at 4 540)" $grey && ! near "$(colour_at 4 540)" $dark \
  && ! near "$(colour_at 960 540)" "$(colour_at 4 540)"; }
wait_for normal_window || { shoot failure; fail "the play-test is no normal window (left edge $(colour_at 4 540))"; }
shoot playtest
echo "wayland: fine"
