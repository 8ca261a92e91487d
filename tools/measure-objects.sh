#!/usr/bin/env bash
# Times `trilife-survey --objects` at 1,000 and at 10,000 generations on boards whose run ends
# early: one that dies at once, one that settles into still lifes and oscillators, and one
# whose spaceship flies off into the ring. The bound of generations is only a bound, so each
# board should take about as long at both. RUNS runs each (5 by default); the median of the
# processor time (user and system) is printed, which other work on the machine changes less
# than the wall time.
#
#   tools/measure-objects.sh [RUNS]
#
# The program is build/survey/trilife-survey, or OBJECTS_PROGRAM. Exits 1 when a run fails.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
if ! [[ $runs =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ]; then
  echo "usage: $0 [RUNS]" >&2
  exit 2
fi
program=${OBJECTS_PROGRAM:-$repo/build/survey/trilife-survey}
[ -x "$program" ] || {
  echo "no program at $program: build the target trilife-survey first" >&2
  exit 2
}

# name, rule, RLE text
boards=(
  "dies at once|2,4,2,4|x = 3, y = 2
o\$2bo!"
  "settles|0,1,2,3|$(cat "$repo/tests/data/objects-0-1-2-3.rle")"
  "a ship flies off|2,4,2,3|x = 5, y = 3
3bo\$o3bo\$3bo!"
)

TIMEFORMAT='%3U %3S'
median() {
  mapfile -t sorted < <(printf '%s\n' "$@" | sort -n)
  echo "${sorted[${#sorted[@]} / 2]}"
}

echo "cores: $(nproc), load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for board in "${boards[@]}"; do
  name=${board%%|*}
  rest=${board#*|}
  rule=${rest%%|*}
  text=${rest#*|}
  line="$name (rule $rule):"
  for generations in 1000 10000; do
    times=()
    for ((run = 1; run <= runs; run++)); do
      spent=$({ time printf '%s\n' "$text" |
        "$program" --objects --rule "$rule" --generations "$generations" >/dev/null; } 2>&1)
      read -r user system <<<"$spent"
      times+=($((10#${user/./} + 10#${system/./})))
    done
    line="$line  G=$generations $(median "${times[@]}") ms"
  done
  echo "$line"
done
