#!/usr/bin/env bash
# The package step's tools come from packages that scripts/install-deps.sh
# installs, so that `bash scripts/test.sh` runs through on a fresh minimal
# Debian 12. Each row: a tool the package step runs, and the package of the
# list that brings it in. Where the tool is on this machine, the row is
# checked against the package that owns it.
#
#     tests/setup/install_deps_test.sh SCRIPTS_DIR
set -euo pipefail
scripts=$1

# The package list as the script declares it.
eval "$(sed -n '/^packages=(/,/^)/p' "$scripts/install-deps.sh")"
listed=" ${packages[*]} "

failed=0
while read -r tool package owner; do
  [ -z "$tool" ] && continue
  if [[ "$listed" != *" $package "* ]]; then
    echo "install-deps.sh lacks $package, which brings in $tool"
    failed=1
  fi
  path=$(command -v "$tool" || true)
  if [ -n "$path" ] && command -v dpkg-query > /dev/null; then
    real=$(realpath "$path")
    found=$(dpkg-query -S "$real" 2> /dev/null || dpkg-query -S "$path" 2> /dev/null || true)
    if [[ "$found" != "$owner:"* && "$found" != "$owner, "* && "$found" != *" $owner:"* ]]; then
      echo "$tool ($real) does not come from $owner: ${found:-no package}"
      failed=1
    fi
  fi
done <<'TABLE'
cpack cmake cmake
file file file
dpkg-shlibdeps build-essential dpkg-dev
debootstrap debootstrap debootstrap
desktop-file-validate desktop-file-utils desktop-file-utils
appstreamcli appstream appstream
/usr/lib/qt6/bin/lrelease qt6-l10n-tools qt6-l10n-tools
TABLE
[ "$failed" -eq 0 ] && echo "every tool of the package step comes from install-deps.sh"
exit "$failed"
