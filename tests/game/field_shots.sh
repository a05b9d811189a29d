# Sourced by the end-to-end scripts that look at the playfield on screen.

# take_field_shot WINDOW FILE saves the game's playfield (700 x 520 at (0, 32)
# in the window's own pixels, times the window's screen factor) as a PNG.
take_field_shot() {
  local window=$1 file=$2 X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local crop
  crop=$(awk -v x="$X" -v y="$Y" -v w="$WIDTH" 'BEGIN {
    f = w / 797
    printf "%dx%d+%d+%d", 700 * f, 520 * f, x, y + 32 * f
  }')
  import -window root -crop "$crop" +repage "$file"
}

# pink_pixels FILE [SIDE] counts the pixels of a mouse's pink nose and ears
# in FILE, or in its West or East half: no tile and nothing else of the field
# but a mouse has that colour.
pink_pixels() {
  local file=$1 part=100%x100%+0+0 gravity=NorthWest
  case "${2:-}" in
    West) part=50%x100%+0+0 ;;
    East) part=50%x100%+0+0 gravity=NorthEast ;;
  esac
  convert "$file" -gravity "$gravity" -crop "$part" +repage -fuzz 12% -fill black +opaque '#FF8C9C' \
    -fill white -opaque '#FF8C9C' -format '%[fx:round(mean*w*h)]' info:
}

# shows_mouse FILE [SIDE]: whether a mouse can be seen there.
shows_mouse() { [ "$(pink_pixels "$@")" -ge 4 ]; }

# write_level N FILE CELL writes a level of N x N cells to FILE; CELL is awk
# that sets the cell c from its line r and column k (both from 0) and n.
write_level() {
  local n=$1 file=$2 cell=$3
  awk -v n="$n" "BEGIN {
    for (r = 0; r < n; r++) {
      line = \"\"
      for (k = 0; k < n; k++) {
        $cell
        line = line c
      }
      printf \"%s\\r\\n\", line
    }
  }" >"$file"
}

# play_level FILE starts $zoppel on the level FILE as a test level and waits
# for its window: sets game_pid, window and failure_shot (in $shots).
play_level() {
  "$zoppel" /TestLevelLoadFunktionMitErweitertenFunktionen "$1" >"$program_log" 2>&1 &
  game_pid=$!
  window=$(window_named '^Valdorien$')
  [ -n "$window" ] || fail "the game window did not appear"
  timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
  failure_shot="$shots/failure.png"
}
