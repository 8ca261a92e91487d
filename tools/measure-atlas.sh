#!/usr/bin/env bash
# Times the whole default atlas (2,401 rule sets × 16 boards, at most 1,000 generations, every
# core) as a user gets it: trilife-survey from start to its last CSV line, RUNS times (5 by
# default). Each run's CSV must have the header and 2,401 rows.
#
#   tools/measure-atlas.sh [RUNS]
#
# The program is build/survey/trilife-survey, or ATLAS_PROGRAM. Prints every run's wall time,
# the median and the spread, and exits 1 when the median is over ATLAS_BUDGET_S (3) seconds or
# a run failed. The machine's load is printed too: other work on the cores lengthens the runs.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
if ! [[ $runs =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ]; then
  echo "usage: $0 [RUNS]" >&2
  exit 2
fi
program=${ATLAS_PROGRAM:-$repo/build/survey/trilife-survey}
[ -x "$program" ] || {
  echo "no program at $program: build the target trilife-survey first" >&2
  exit 2
}
budget=${ATLAS_BUDGET_S:-3}

out=$(mktemp /tmp/measure-atlas.XXXXXX)
trap 'rm -f "$out"' EXIT

echo "cores: $(nproc), load before: $(cut -d' ' -f1-3 /proc/loadavg)"
times=()
for ((run = 1; run <= runs; run++)); do
  start=$(date +%s%N)
  "$program" >"$out" 2>/dev/null
  end=$(date +%s%N)
  lines=$(wc -l <"$out")
  if [ "$lines" -ne 2402 ]; then
    echo "run $run: the CSV has $lines lines, not 2402" >&2
    exit 1
  fi
  ms=$(((end - start) / 1000000))
  times+=("$ms")
  echo "run $run: $ms ms"
done

mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
count=${#sorted[@]}
if ((count % 2 == 1)); then
  median=${sorted[count / 2]}
else
  median=$(((sorted[count / 2 - 1] + sorted[count / 2]) / 2))
fi
echo "median $median ms, fastest ${sorted[0]} ms, slowest ${sorted[count - 1]} ms over $count runs"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
if ((median > budget * 1000)); then
  echo "over the budget of $budget s" >&2
  exit 1
fi
