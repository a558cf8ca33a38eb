#!/usr/bin/env bash
# Classic output of two orvano-cli builds, byte for byte: batch on 100,000
# varied lines and on 100,000 mixed ones (faulty, extreme and analysis lines
# among them), and chart text and JSON for a few births. Neither run passes an
# option or key that the reference build lacks.
#
#     tests/cli/classic_identity.sh REFERENCE_CLI CANDIDATE_CLI [LINES]
#
# Exit status 0 when every output (standard output, standard error and exit
# status) is the same, 1 with the first difference otherwise.
set -u
reference=$1
candidate=$2
lines=${3:-100000}
here=$(cd "$(dirname "$0")" && pwd)
generator="$here/../../bench/make_batch_input.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Runs both builds with the same arguments and input; name labels the case.
compare_runs() {
  local name=$1 input=$2
  shift 2
  local side
  for side in reference candidate; do
    local program=${!side}
    "$program" "$@" < "$input" > "$work/$side.out" 2> "$work/$side.err"
    echo "$?" > "$work/$side.status"
  done
  local part
  for part in out err status; do
    if ! cmp -s "$work/reference.$part" "$work/candidate.$part"; then
      echo "DIFFERENT $name ($part):"
      cmp "$work/reference.$part" "$work/candidate.$part" | head -1
      failed=1
      return
    fi
  done
  echo "same      $name ($(wc -l < "$work/candidate.out") output lines, exit $(cat "$work/candidate.status"))"
}

python3 "$generator" "$lines" > "$work/varied.ndjson"
# The faulty lines of the new keys are left out: the reference build knows
# neither key and refuses them in its own words.
python3 "$generator" $((lines + lines / 10)) --seed 14 --bad-every 6 --extreme-every 5 --more-bad \
  --analysis-every 9 > "$work/generated.ndjson"
grep -v -e Ephemeris -e Node "$work/generated.ndjson" | head -n "$lines" > "$work/mixed.ndjson"
compare_runs "batch, varied" "$work/varied.ndjson" batch --threads 2
compare_runs "batch, mixed" "$work/mixed.ndjson" batch --threads 2

: > "$work/empty"
births=(
  "--date 1947-08-15 --time 00:00 --zone 5.5 --lat 28.6 --lon 77.2 --ayanamsa lahiri"
  "--date 2000-01-01 --time 12:00 --zone 0 --lat 0 --lon 0 --ayanamsa none"
  "--date 1850-01-01 --time 00:00 --zone -5 --lat 66 --lon -180"
  "--date 2100-12-31 --time 24:00 --zone 9.5 --lat -66 --lon 180 --ayanamsa kp --no-full"
  "--date -100000-02-29 --time 23:59 --zone 14 --lat 90 --lon 0 --ayanamsa raman"
  "--date 1980-06-21 --time 06:30 --zone 1 --correction 1 --lat 51.5 --lon -0.12 --houses placidus"
  "--date 1990-03-01 --time 10:00 --zone 5.5 --lat 13 --lon 80 --ayanamsa 7"
)
for birth in "${births[@]}"; do
  # shellcheck disable=SC2086  # the birth is a list of words
  compare_runs "chart $birth" "$work/empty" chart $birth
  # shellcheck disable=SC2086
  compare_runs "chart $birth --json" "$work/empty" chart $birth --json
done
exit "$failed"
