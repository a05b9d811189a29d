#!/usr/bin/env bash
# Installs the build into a temporary prefix as a user would, checks the tree
# a Linux desktop expects (programs in bin/, their data in share/zoppel/, menu
# entries, icons), then starts the installed game:
#  1. with the test switch on a fixture level, steered by e2e_walk_right.sh:
#     it must end by itself with status 0;
#  2. without arguments on a screen where twice its size fits: it must take
#     factor 2 by itself, and "Los geht es!" must find the first stock level
#     in share/zoppel/.
#   install_e2e.sh BUILD_DIR WALK_RIGHT_SCRIPT LEVEL
set -uo pipefail
build=$1
walk_right=$2
level=$3

source "$(dirname "$walk_right")/xvfb_session.sh"
require_tools Xvfb xdotool import
prefix="$work/prefix"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Width and height of a PNG file, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
}

# --- The tree ------------------------------------------------------------------
data="$prefix/share/zoppel"
for launcher in zoppel uko; do
  program="$prefix/bin/$launcher"
  [ -x "$program" ] && [ ! -L "$program" ] || fail "$program is missing, not executable or only a link"
done
for name in ein1 ein2 ein3 ein4 ein5 lev1 lev2 lev3 lev4 lev5; do
  [ -s "$data/$name.lev" ] || fail "stock level $name.lev is not in $data"
done
for name in kase katzt gew ges3 tarnwick; do
  [ -s "$data/$name.wav" ] || fail "sound $name.wav is not in $data"
done
[ -s "$data/collections/reise/sammlung.ini" ] || fail "the collection reise is not in $data/collections"

for entry in io.github.zoppel.Zoppel io.github.zoppel.UKO; do
  desktop="$prefix/share/applications/$entry.desktop"
  [ -f "$desktop" ] || { fail "$desktop is missing"; continue; }
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "$desktop does not validate"
  else
    echo "note: desktop-file-validate is not installed; only the keys are checked"
  fi
  exec_command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$prefix/bin/$exec_command" ] || fail "$desktop starts '$exec_command', which is not in $prefix/bin"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$icon" = "$entry" ] || fail "$desktop names the icon '$icon', not its own id"
  for size in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || { fail "icon $png is missing"; continue; }
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "icon $png is $(png_size "$png"), not ${size}x${size}"
  done
  svg="$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
  grep -q '<rect ' "$svg" 2>/dev/null || fail "scalable icon $svg is missing or draws nothing"
  grep -q '^Categories=Game;' "$desktop" || fail "$desktop is not in the games' menu"
done

# --- Without a window ---------------------------------------------------------
for launcher in zoppel uko; do
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/$launcher" --version 2>&1)
  [ $? -eq 0 ] && [[ "$version" =~ ^(Zoppel|UKO)\ [0-9] ]] || fail "$launcher --version: $version"
done

[ "$failures" -eq 0 ] || exit 1

# --- 1. The test switch ------------------------------------
"$walk_right" "$prefix/bin/zoppel" "$level"
status=$?
[ "$status" -eq 77 ] && exit 77
[ "$status" -eq 0 ] || fail "the installed game did not play the test level to its end"

# --- 2. Scaled by itself, with its stock levels -------------------------------------
start_xvfb 1700x1200 || exit 1
unset QT_SCALE_FACTOR

"$prefix/bin/zoppel" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(window_named '^Valdorien$')
[ -n "$window" ] || { cat "$work/game.log"; echo "FAIL: the game window did not appear"; exit 1; }

# The menu entry knows the window by its class, as docks and task switchers
# match an X11 window to its entry.
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/io.github.zoppel.Zoppel.desktop")
[ -n "$wm_class" ] && [ "$wm_class" = "$entry_class" ] ||
  fail "the window's class is '$wm_class', the menu entry expects '$entry_class'"

# Twice 797 x 574: the program chose factor 2 from the screen.
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
[ "$geometry" = "1594x1148" ] || fail "the window is $geometry, not twice its size"

# The colour of one screen pixel of the window.
pixel() {
  import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tail -n1
}

# Title picture, then "Los geht es!" (342, 272, 75 x 25), clicked until a click
# falls into the button's enabled half-second and the first stock level is up:
# its top-left cell, at (10, 42) of the window, is the dark red wall.
xdotool mousemove --window "$window" 800 600 click 1
# A minute at most: a busy machine may take long.
started=
SECONDS=0
while [ "$SECONDS" -lt 60 ]; do
  xdotool mousemove --window "$window" $(((342 + 37) * 2)) $(((272 + 12) * 2)) click 1
  sleep 0.3
  if [ "$(pixel 20 84 | tr a-f A-F)" = "840000" ]; then
    started=yes
    break
  fi
done
[ -n "$started" ] || { cat "$work/game.log"; fail "the installed game did not start its first stock level"; }

[ "$failures" -eq 0 ] && echo "installed and played"
[ "$failures" -eq 0 ]
