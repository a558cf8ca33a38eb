#!/usr/bin/env bash
# Builds the Debian package from a plain build tree, validates its desktop entry
# and AppStream file, then installs it with apt-get into a fresh minimal Debian 12
# made by debootstrap and runs both programs there.
# Usage: scripts/package-test.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

rm -f "$build"/orvano_*.deb
(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$build"/orvano_*_amd64.deb)
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Depends

staging=$(mktemp -d)
root=$(mktemp -d)
cleanup() {
  "${sudo_cmd[@]}" umount "$root/proc" 2>/dev/null || true
  "${sudo_cmd[@]}" rm -rf "$staging" "$root"
}
trap cleanup EXIT

dpkg-deb -x "$deb" "$staging"
desktop-file-validate "$staging/usr/share/applications/orvano.desktop"
appstreamcli validate --no-net "$staging"/usr/share/metainfo/*.metainfo.xml
for f in usr/bin/orvano usr/bin/orvano-cli usr/share/man/man1/orvano.1.gz usr/share/man/man1/orvano-cli.1.gz \
         usr/share/doc/orvano/copyright usr/share/orvano/help/orvano_help.html \
         usr/share/icons/hicolor/scalable/apps/orvano.svg usr/share/mime/packages/orvano.xml; do
  [ -e "$staging/$f" ] || { echo "missing from the package: /$f"; exit 1; }
done

# A fresh Debian 12: the package must bring in everything it needs through apt-get.
"${sudo_cmd[@]}" debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian > "$build/debootstrap.log" 2>&1 ||
  { tail -20 "$build/debootstrap.log"; exit 1; }
"${sudo_cmd[@]}" cp /etc/resolv.conf "$root/etc/resolv.conf"
"${sudo_cmd[@]}" mount -t proc proc "$root/proc"
"${sudo_cmd[@]}" cp "$deb" "$root/tmp/"
in_root() { "${sudo_cmd[@]}" chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }
in_root apt-get update > "$build/package-install.log" 2>&1
in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")" >> "$build/package-install.log" 2>&1 ||
  { tail -30 "$build/package-install.log"; exit 1; }

in_root orvano-cli chart --date 1947-08-15 --time 00:00 --zone 5.5 --lat 28.6 --lon 77.2 --ayanamsa lahiri --json |
  grep -q '"Calculated": *true' || { echo "orvano-cli did not calculate in the fresh system"; exit 1; }
# The window lacks no library and is still running after five seconds on the
# offscreen platform (timeout's status 124).
if in_root ldd /usr/bin/orvano | grep 'not found'; then exit 1; fi
status=0
in_root env QT_QPA_PLATFORM=offscreen timeout 5 orvano > /dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "the window ended with status $status in the fresh system"; exit 1; }
echo "package installs and runs on a fresh Debian 12"
