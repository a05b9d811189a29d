#!/usr/bin/env bash
# Builds the game and the editor, installing what a fresh Debian 12 machine lacks.
#   ./build.sh          build, then start the game
#   ./build.sh test     build, then run every test
# BUILD_DIR (default: build) and CMAKE_ARGS choose another build, e.g. one with sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake ccache pkg-config
  qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev xvfb xdotool x11-utils imagemagick fonts-dejavu-core fonts-liberation2 desktop-file-utils
  openbox
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
