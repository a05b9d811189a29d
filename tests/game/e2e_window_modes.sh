#!/usr/bin/env bash
# The game on a screen of SIZE without a factor asked for: it takes the
# largest quarter step that fits (1.75 at 1920 x 1080, 1.5 at 1280 x 1024),
# F11 takes it into fullscreen with the stage centred on a dark margin and
# keeps "Vollbild" in the settings, F11 again brings back the centred window
# on the backdrop's grey.
#   e2e_window_modes.sh ZOPPEL SIZE FACTOR [screenshot-prefix]
# With a prefix, screenshots PREFIX-window.png, PREFIX-fullscreen.png and
# PREFIX-back.png are kept.
set -uo pipefail
zoppel=$1
size=$2
factor=$3
shots=${4:+$(realpath -m "$4")}

source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool import convert openbox xprop
start_xvfb "$size" || exit 1
# As on a desktop: the window manager takes the window into fullscreen.
start_window_manager
program_log="$work/game.log"
failure_shot=${shots:+$shots-failure.png}
screen_width=${size%x*}
screen_height=${size#*x}
settings="$XDG_CONFIG_HOME/Zoppel/Zoppel.conf"

shoot() { [ -n "$shots" ] && import -window root "$shots-$1.png"; true; }
# RRGGBB of the screen at (x, y).
colour_at() { import -window root "$work/now.png" && convert "$work/now.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
# within VALUE EXPECTED: equal give or take one pixel of rounding.
within() { [ "$1" -ge $(($2 - 1)) ] && [ "$1" -le $(($2 + 1)) ]; }

"$zoppel" >"$program_log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$')
[ -n "$window" ] || fail "the game window did not appear"

# 797 x 574 at the factor, centred (the window manager may place it a
# moment after it shows).
expected_width=$(awk "BEGIN { printf \"%d\", 797 * $factor + 0.5 }")
expected_height=$(awk "BEGIN { printf \"%d\", 574 * $factor + 0.5 }")
sized() { geometry; within "$WIDTH" "$expected_width" && within "$HEIGHT" "$expected_height"; }
centred() { geometry; within "$X" $(((screen_width - WIDTH) / 2)) && within "$Y" $(((screen_height - HEIGHT) / 2)); }
wait_for sized || fail "the window is ${WIDTH}x$HEIGHT, not ${expected_width}x$expected_height"
wait_for centred || fail "the window is not centred"
echo "window at factor $factor: ${WIDTH}x$HEIGHT at $X,$Y"
# Around the window the backdrop's grey, which the X server fills in.
backdrop=EFEFEF
grey_around() { [ "$(colour_at 4 4)" = "$backdrop" ]; }
wait_for grey_around || fail "no grey backdrop around the window: $(colour_at 4 4)"
shoot window

timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key F11
# Without a window manager the game sizes itself, to a pixel of rounding.
fullscreen() { geometry; within "$WIDTH" "$screen_width" && within "$HEIGHT" "$screen_height"; }
wait_for fullscreen || fail "F11 did not fill the screen (${WIDTH}x$HEIGHT)"
# The margin is dark; the title stays in the middle at its size.
dark_margin() { [ "$(colour_at 4 4)" = "18181C" ]; }
wait_for dark_margin || fail "no dark margin in fullscreen: $(colour_at 4 4)"
shoot fullscreen
[ "$(colour_at $((screen_width / 2)) $((screen_height / 2)))" != "18181C" ] || fail "the stage is not in the middle"
grep -q '^Vollbild=true' "$settings" || fail "fullscreen was not kept in the settings"

xdotool key F11
windowed() { geometry; within "$WIDTH" "$expected_width" && within "$HEIGHT" "$expected_height"; }
wait_for windowed || fail "F11 again did not bring the window back (${WIDTH}x$HEIGHT)"
wait_for centred || fail "the window is not centred again: $X,$Y"
# Shown again after fullscreen, the backdrop is grey again wherever it lay under it.
grey_again() { grey_around && [ "$(colour_at $((screen_width - 4)) $((screen_height - 4)))" = "$backdrop" ]; }
wait_for grey_again || fail "the backdrop is not grey again after fullscreen: $(colour_at 4 4)"
shoot back
grep -q '^Vollbild=false' "$settings" || fail "leaving fullscreen was not kept in the settings"
echo "window modes at $size: fine"
