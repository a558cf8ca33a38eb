#!/usr/bin/env bash
# Installs what is missing, builds Orvano and starts it. Without a display it
# prints the chart of the present moment instead and says how to open the window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANO_BUILD_TESTS=OFF -DORVANO_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/src/app/orvano ]; then
  exec build/src/app/orvano "$@"
fi
# The chart of the present moment at the default place, the local clock read as zone -5.
build/src/cli/orvano-cli chart --date "$(date +%Y-%m-%d)" --time "$(date +%H:%M)" \
  --zone -5 --lat 40.69847 --lon -73.95144
echo
echo "No display found. To open the window, run this command from a desktop session,"
echo "or under a virtual display: xvfb-run -a build/src/app/orvano"
