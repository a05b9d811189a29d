#!/usr/bin/env bash
# Both real programs on a headless Weston, natively on Wayland: each names
# its windows with its application id, by which the desktop finds its menu
# entry and icon (read from the client's own protocol log, WAYLAND_DEBUG).
#   wayland_app_id_e2e.sh ZOPPEL UKO
set -uo pipefail
zoppel=$1
uko=$2

command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
work=$(mktemp -d)
weston_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY

weston --backend=headless-backend.so --socket=wayland-zoppel --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/wayland-zoppel" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/wayland-zoppel" ] || { cat "$work/weston.log"; echo "FAIL: weston did not start"; exit 1; }
export WAYLAND_DISPLAY=wayland-zoppel QT_QPA_PLATFORM=wayland

failures=0
for pair in "$zoppel:io.github.zoppel.Zoppel" "$uko:io.github.zoppel.UKO"; do
  program=${pair%%:*}
  id=${pair##*:}
  log="$work/$(basename "$program").log"
  WAYLAND_DEBUG=1 "$program" >"$log" 2>&1 &
  program_pid=$!
  for _ in $(seq 300); do
    grep -q 'set_app_id(' "$log" && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
  said=$(grep -o 'set_app_id("[^"]*")' "$log" | sort -u)
  if [ "$said" = "set_app_id(\"$id\")" ]; then
    echo "$(basename "$program"): $said"
  else
    grep -v '^\[' "$log" | tail -n 20
    echo "FAIL: $(basename "$program") named its windows '${said:-nothing}', not $id"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
