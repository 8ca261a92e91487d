#!/usr/bin/env bash
# Measures the memory a large census takes: trilife-survey --census over SOUPS soups (1,000,000
# by default) of the rule 0,5,3,6 at one in 2, whose soups nearly all leave an oscillator of
# their own, so that the census holds about as many codes as soups. Runs it under GNU time
# (/usr/bin/time -v) on THREADS threads (3) and prints the peak resident memory, the wall time
# and the number of distinct codes written.
#
#   tools/measure-census-memory.sh [SOUPS [THREADS]]
#
# The program is build/survey/trilife-survey, or CENSUS_PROGRAM. Exits 1 when the peak is over
# CENSUS_BUDGET_MB (200) megabytes or the census failed.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
soups=${1:-1000000}
threads=${2:-3}
if ! [[ $soups =~ ^[0-9]+$ && $threads =~ ^[0-9]+$ ]]; then
  echo "usage: $0 [SOUPS [THREADS]]" >&2
  exit 2
fi
program=${CENSUS_PROGRAM:-$repo/build/survey/trilife-survey}
budget=${CENSUS_BUDGET_MB:-200}
[ -x /usr/bin/time ] || {
  echo "$0: needs GNU time (the Debian package time)" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/time -v "$program" --census --rule 0,5,3,6 --soups "$soups" --threads "$threads" \
  > "$work/census.csv" 2> "$work/time.txt"
peak_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
wall=$(awk -F': ' '/Elapsed \(wall clock\)/ { print $2 }' "$work/time.txt")
codes=$(grep -vc '^#\|^code,\|^,' "$work/census.csv" || true)
peak_mb=$((peak_kb / 1024))
echo "census of $soups soups of 0,5,3,6 on $threads threads: peak $peak_mb MB, wall $wall," \
  "$codes distinct codes; load $(cut -d' ' -f1-3 /proc/loadavg)"
if [ "$peak_mb" -gt "$budget" ]; then
  echo "$0: the peak is over $budget MB" >&2
  exit 1
fi
