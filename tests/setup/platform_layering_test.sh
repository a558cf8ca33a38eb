#!/usr/bin/env bash
# The window's platform adapters (src/app/platform) are what every page may
# use; they include nothing of the pages or the window themselves, so that no
# include runs sideways or upwards from them.
#
#     tests/setup/platform_layering_test.sh SOURCE_DIR
set -euo pipefail
found=$(grep -rnE '#include "app/(pages|window)/' "$1/src/app/platform" || true)
if [ -n "$found" ]; then
  echo "platform/ includes pages or window headers:"
  echo "$found"
  exit 1
fi
echo "platform/ includes nothing of the pages or the window"
