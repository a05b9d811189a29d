#!/usr/bin/env bash
# Builds the Debian package from the build with CPack into a temporary
# folder, unpacks it into a throw-away root with dpkg -x and checks it:
#  - its name zoppel_<version>_amd64.deb and its control fields;
#  - dependencies as dpkg-shlibdeps found them, with Qt pinned to the exact
#    version the build used (the programs call Qt's private API);
#  - its file list, exactly the one in deb_files.txt;
#  - stripped programs that answer --version from the unpacked tree.
#   deb_package.sh BUILD_DIR VERSION QT_VERSION CPACK FILE_LIST
set -uo pipefail
build=$1
version=$2
qt_version=$3
cpack=$4
expected_files=$5

for tool in dpkg-deb dpkg-shlibdeps readelf; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
}
deb="$work/out/zoppel_${version}_amd64.deb"
[ -f "$deb" ] || { ls "$work/out"; echo "FAIL: no $deb"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zoppel ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
for needed in "libqt6widgets6 (>=" "libqt6multimedia6 (>=" "libsdl2-2.0-0 (>=" "libc6 (>=" \
  "qt6-base-abi (= $qt_version)" "qt6-qpa-plugins"; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks '$needed': $depends"
done

root="$work/root"
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }
(cd "$root" && find . ! -type d | sed 's|^\./|/|' | LC_ALL=C sort) >"$work/files.txt"
if ! diff -u "$expected_files" "$work/files.txt"; then
  fail "the package's files differ from $expected_files (- expected, + in the package)"
fi

for program in zoppel uko; do
  binary="$root/usr/bin/$program"
  [ -x "$binary" ] || { fail "$binary is not executable"; continue; }
  readelf -S "$binary" | grep -q '\.debug_info' && fail "$binary is not stripped"
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$binary" --version 2>&1)
  [[ "$answer" =~ ^(Zoppel|UKO)\ "$version"$ ]] || fail "$program --version: $answer"
done

[ "$failures" -eq 0 ] && echo "package checked: $(basename "$deb")"
[ "$failures" -eq 0 ]
