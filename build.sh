#!/usr/bin/env bash
# Builds the game and the editor, installing what a fresh Debian 12 machine lacks.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  cat <<'TEXT'
usage: ./build.sh [run|test|--help]
  run      install what is missing, build, then start the game (the default)
  test     install what is missing, build, then run every test
  --help   print this and end
BUILD_DIR (default: build), BUILD_TYPE (default: RelWithDebInfo) and
CMAKE_ARGS choose another build, e.g. CMAKE_ARGS=-DZOPPEL_SANITIZE=ON.
TEXT
}

case "${1:-run}" in
  -h | --help | help)
    usage
    exit 0
    ;;
  run | test) ;;
  *)
    usage >&2
    exit 2
    ;;
esac

packages=(
  build-essential cmake ccache pkg-config
  qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev libxcb1-dev
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev xvfb xdotool x11-utils imagemagick fonts-dejavu-core fonts-liberation2 desktop-file-utils
  openbox appstream dpkg-dev groff-base pulseaudio pulseaudio-utils weston qt6-wayland
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  # apt's and dpkg's own lines go to a log, shown by name when something fails.
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/zoppel-install.XXXXXX.log")
  echo "Installing ${#missing[@]} missing packages (details in $log):"
  if ! $sudo apt-get update >>"$log" 2>&1; then
    echo "apt-get update failed; see $log" >&2
    exit 1
  fi
  printf '  %s\n' "${missing[@]}"
  if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
    tail -n 5 "$log" >&2
    echo "Installing failed; see $log" >&2
    exit 1
  fi
  rm -f "$log"
}

build_dir=${BUILD_DIR:-build}
jobs=$(nproc 2>/dev/null || echo 2)

build() {
  # shellcheck disable=SC2086
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_ARGS:-}
  cmake --build "$build_dir" -j "$jobs"
}

install_missing
build
case "${1:-run}" in
  test)
    ctest --test-dir "$build_dir" -j "$jobs" --output-on-failure --timeout 300
    ;;
  run)
    if [ -x "$build_dir/out/Zoppel" ]; then
      exec "$build_dir/out/Zoppel"
    fi
    echo "The game is not built yet." >&2
    exit 1
    ;;
esac
