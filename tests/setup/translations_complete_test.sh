#!/usr/bin/env bash
# Every window text is translated in every language: lupdate finds no text that
# the .ts files lack (nor any they hold that the sources dropped), and lrelease
# compiles each file with every message finished.
#
#     tests/setup/translations_complete_test.sh SOURCE_DIR LUPDATE LRELEASE
set -euo pipefail
source_dir=$1
lupdate=$2
lrelease=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for ts in "$source_dir"/translations/orvano_*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  "$lupdate" -silent -no-obsolete -locations none -I "$source_dir/src" "$source_dir/src/app" -ts "$work/$name" > /dev/null 2>&1
  if ! cmp -s "$ts" "$work/$name"; then
    echo "$name is not up to date with the window's texts (run the update_translations target):"
    diff "$ts" "$work/$name" | head -20
    failed=1
  fi
  report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
  if ! grep -q "(\([0-9]*\) finished and 0 unfinished)" <<< "$report" || grep -q "Ignored" <<< "$report"; then
    echo "$name: $report"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "every window text is translated in every language"
exit "$failed"
