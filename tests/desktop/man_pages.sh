#!/usr/bin/env bash
# The built man pages as man reads them: groff warns of nothing, whatis
# reads each NAME line, and each page has its German and English parts.
#   man_pages.sh FOLDER
set -uo pipefail
folder=$1
command -v groff >/dev/null || { echo "SKIP: groff is not installed"; exit 77; }

failures=0
for name in zoppel uko; do
  page="$folder/$name.6"
  [ -s "$page" ] || { echo "FAIL: $page is missing"; failures=$((failures + 1)); continue; }
  warnings=$(groff -man -ww -z -K utf8 "$page" 2>&1)
  [ -z "$warnings" ] || { echo "FAIL: groff on $page: $warnings"; failures=$((failures + 1)); }
  if command -v lexgrog >/dev/null; then
    lexgrog "$page" | grep -q "\"$name - " || { echo "FAIL: whatis cannot read $page's NAME"; failures=$((failures + 1)); }
  fi
  text=$(groff -man -K utf8 -T utf8 -P -cbou "$page" 2>/dev/null)
  for part in OPTIONEN DATEIEN ENGLISH Options --version; do
    grep -q -- "$part" <<<"$text" || { echo "FAIL: $page shows no '$part'"; failures=$((failures + 1)); }
  done
done
[ "$failures" -eq 0 ] && echo "man pages read cleanly"
[ "$failures" -eq 0 ]
