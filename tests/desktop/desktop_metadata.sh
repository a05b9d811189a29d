#!/usr/bin/env bash
# Installs the build into a temporary prefix with --strip and checks what
# software centres and menus read there:
#  - appstreamcli validates the installed tree (metainfo, its desktop entries
#    and icons) with no error, warning or info; pedantic notes are allowed;
#  - desktop-file-validate passes each menu entry without a single line;
#  - each metainfo's newest release is the version being built;
#  - each screenshot it names is in doc/screenshots/ at the size it gives;
#  - the programs came out stripped.
#   desktop_metadata.sh BUILD_DIR VERSION SCREENSHOT_DIR
set -uo pipefail
build=$1
version=$2
screenshots=$3

# Width and height of a PNG file, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

for tool in appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

appstreamcli validate-tree --no-net "$prefix" >"$work/tree.log" 2>&1
cat "$work/tree.log"
grep -qE '^[EWI]: ' "$work/tree.log" && fail "appstreamcli reports errors, warnings or infos"

for id in io.github.zoppel.Zoppel io.github.zoppel.UKO; do
  metainfo="$prefix/share/metainfo/$id.metainfo.xml"
  [ -f "$metainfo" ] || { fail "$metainfo is missing"; continue; }
  appstreamcli validate --no-net "$metainfo" >"$work/one.log" 2>&1 || { cat "$work/one.log"; fail "$metainfo does not validate"; }
  grep -qE '^[EWI]: ' "$work/one.log" && { cat "$work/one.log"; fail "$metainfo has errors, warnings or infos"; }
  newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n1)
  [ "$newest" = "$version" ] || fail "$metainfo's newest release is '$newest', the build is $version"

  while read -r width height url; do
    shot="$screenshots/${url##*/}"
    [ -f "$shot" ] || { fail "$metainfo shows $url, which is not in $screenshots"; continue; }
    [ "$(png_size "$shot")" = "${width}x${height}" ] || fail "$shot is $(png_size "$shot"), $metainfo says ${width}x${height}"
  done < <(sed -n 's/.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\([^<]*\)<.*/\1 \2 \3/p' "$metainfo")
  grep -q '<image ' "$metainfo" || fail "$metainfo shows no screenshot"

  desktop="$prefix/share/applications/$id.desktop"
  said=$(desktop-file-validate "$desktop" 2>&1)
  [ $? -eq 0 ] && [ -z "$said" ] || fail "desktop-file-validate $desktop: $said"
  main=$(sed -n 's/^Categories=//p' "$desktop" | tr ';' '\n' |
    grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility')
  [ "$main" = 1 ] || fail "$desktop has $main main categories, not one"
done

for program in zoppel uko; do
  if command -v readelf >/dev/null && readelf -S "$prefix/bin/$program" | grep -q '\.debug_info'; then
    fail "cmake --install --strip left $program unstripped"
  fi
done

[ "$failures" -eq 0 ] && echo "metainfo and menu entries validate"
[ "$failures" -eq 0 ]
