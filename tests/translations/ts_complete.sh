#!/usr/bin/env bash
# Fails when a text in the code is missing from the English translation, is
# still unfinished there, or when the translation keeps texts the code no
# longer has: lupdate is run into a copy, which must come out unchanged.
#   ts_complete.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/translations/zoppel_en.ts" "$work/copy.ts"
LUPDATE="$lupdate" "$source_dir/tools/update-translations" "$work/copy.ts"
status=0
if grep -n 'type="unfinished"' "$work/copy.ts"; then
  echo "These texts have no finished English translation (tools/update-translations, then translate them)." >&2
  status=1
fi
if ! diff -u "$source_dir/translations/zoppel_en.ts" "$work/copy.ts" >&2; then
  echo "translations/zoppel_en.ts is not up to date with the code: run tools/update-translations." >&2
  status=1
fi
exit $status
