#!/usr/bin/env bash
# Includes in the window run one way: the platform adapters (src/app/platform)
# and the shared birth data (src/app/birth_data) include nothing of the pages
# or the window, and no page includes another page's folder, so that what two
# pages share lives where both may use it.
#
#     tests/setup/app_layering_test.sh SOURCE_DIR
set -euo pipefail
app="$1/src/app"
status=0
for shared in platform birth_data widgets; do
  found=$(grep -rnE '#include "app/(pages|window)/' "$app/$shared" || true)
  if [ -n "$found" ]; then
    echo "$shared/ includes pages or window headers:"
    echo "$found"
    status=1
  fi
done
for page in "$app"/pages/*/; do
  name=$(basename "$page")
  found=$(grep -rnE '#include "app/pages/' "$page" | grep -v "#include \"app/pages/$name/" || true)
  if [ -n "$found" ]; then
    echo "pages/$name includes another page:"
    echo "$found"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "platform/, birth_data/ and widgets/ include no page or window; no page includes another"
exit "$status"
