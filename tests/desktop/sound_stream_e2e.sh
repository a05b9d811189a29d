#!/usr/bin/env bash
# The real game on a real sound server of its own (PulseAudio with a null
# sink) under Xvfb: once the title jingle plays, the server's list of streams
# names the game's stream after the game, with its icon and the media role
# "game", as mixers show it.
#   sound_stream_e2e.sh ZOPPEL
set -uo pipefail
zoppel=$1

source "$(dirname "$0")/../game/xvfb_session.sh"
require_tools Xvfb pulseaudio pactl
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"

pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --load=module-null-sink \
  --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" >"$work/pulse.log" 2>&1 &
pulse_pid=$!
trap 'kill "$pulse_pid" 2>/dev/null; end_session' EXIT
export PULSE_SERVER="unix:$work/pulse.sock"
wait_for pactl info >/dev/null 2>&1 || fail "the sound server did not start: $(cat "$work/pulse.log")"

start_xvfb 1024x768 || exit 1
program_log="$work/game.log"
"$zoppel" >"$program_log" 2>&1 &
game_pid=$!

has_stream() { pactl list sink-inputs 2>/dev/null | grep -q 'application.name'; }
wait_for has_stream || fail "the game played no sound on the server"
streams=$(pactl list sink-inputs)
echo "$streams" | grep -E 'application|media'
property() { sed -n "s/^[[:space:]]*$1 = \"\\(.*\\)\"\$/\\1/p" <<<"$streams" | head -n1; }
[ "$(property application.name)" = Valdorien ] || fail "the stream is named '$(property application.name)'"
[ "$(property media.role)" = game ] || fail "the stream's role is '$(property media.role)'"
[ "$(property application.icon_name)" = io.github.zoppel.Zoppel ] ||
  fail "the stream's icon is '$(property application.icon_name)'"
echo "the game's sound stream is named after the game"
