#!/usr/bin/env bash
# Each case of a parameterised table is listed under a name of its own (the
# name generator of INSTANTIATE_TEST_SUITE_P), not under its index, so that a
# report says which case failed.
#
#     tests/setup/case_names_test.sh TEST_PROGRAM...
set -uo pipefail
failed=0
for program in "$@"; do
  listing=$("$program" --gtest_list_tests) || { echo "$program: cannot list its tests"; failed=1; continue; }
  # A case line: two blanks, the test name, "/<index>", then its parameter.
  unnamed=$(grep -E '^  [^ ]+/[0-9]+( |$)' <<< "$listing" || true)
  if [ -n "$unnamed" ]; then
    echo "$(basename "$program"): cases named by index:"
    echo "$unnamed" | head -5
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "every case of every table has a name"
exit "$failed"
