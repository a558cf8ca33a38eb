#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Orvano need.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-svg-dev libgl1-mesa-dev qt6-qpa-plugins
  libcli11-dev nlohmann-json3-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  libgeonames-dev tzdata shared-mime-info
  liberfa-dev libnova-dev
  libswe-dev swe-basic-data
  qt6-tools-dev qt6-l10n-tools fonts-noto-core
  fonts-liberation fonts-liberation2 fontconfig
  xvfb xauth
  poppler-utils librsvg2-bin
  debootstrap desktop-file-utils appstream
  file  # the package step: cpack's scan of the programs' shared libraries
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
