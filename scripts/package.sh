#!/usr/bin/env bash
# Installs what is missing, builds Orvano and makes its Debian package,
# build/orvano_<version>_amd64.deb (install it with apt-get install ./build/orvano_*.deb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANO_BUILD_TESTS=OFF -DORVANO_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)"
(cd build && cpack -G DEB)
