#!/usr/bin/env bash
# Builds the fuzz targets with the fuzz preset and runs each of them in turn: every fuzz_*
# program that the build makes, so a new target needs no change here, or only those named.
#
#   tools/run-fuzzers.sh [SECONDS] [TARGET...]    each target for SECONDS (default 60)
#
# Each target starts from a copy of its seed inputs in fuzz/corpus/TARGET (none if that folder
# is missing), in a temporary folder, so the committed seeds never grow. Inputs that crash,
# hang or run out of memory are kept in build-fuzz/findings/ (or FUZZ_FINDINGS) and make the
# script exit non-zero, after every target has had its turn. FUZZ_BUILD_JOBS sets the build's
# parallelism (default 2).
#
# Needs clang and its libFuzzer runtime (Debian: clang libclang-rt-14-dev, which
# tools/setup.sh test installs).
set -euo pipefail

cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS] [TARGET...]   (a whole number of seconds per target, default 60)" >&2
  exit 2
fi
shift $(($# > 0 ? 1 : 0))

if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing; tools/setup.sh test installs it with the libFuzzer runtime." >&2
  exit 1
fi

cmake --preset fuzz
if [ "$#" -gt 0 ]; then
  cmake --build --preset fuzz --parallel "${FUZZ_BUILD_JOBS:-2}" --target "$@"
  targets=("$@")
else
  cmake --build --preset fuzz --parallel "${FUZZ_BUILD_JOBS:-2}"
  mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x \
    -printf '%f\n' | sort)
fi
if [ "${#targets[@]}" -eq 0 ]; then
  echo "the fuzz build made no fuzz_* programs in build-fuzz/fuzz" >&2
  exit 1
fi
echo "targets: ${targets[*]}"

findings="${FUZZ_FINDINGS:-$PWD/build-fuzz/findings}"
mkdir -p "$findings"
work="$(mktemp -d "${TMPDIR:-/tmp}/trilife-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The fuzz builds abort on the first sanitizer report; print where it came from.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"

failed=()
for target in "${targets[@]}"; do
  binary="build-fuzz/fuzz/$target"
  corpus="$work/$target"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$target" ]; then
    cp -r "fuzz/corpus/$target/." "$corpus"
  fi
  log="$work/$target.log"
  echo "== $target: $seconds s from $(find "$corpus" -type f | wc -l) seed inputs"
  status=0
  "$binary" "$corpus" \
    -max_total_time="$seconds" \
    -timeout=30 \
    -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -artifact_prefix="$findings/$target-" \
    >"$log" 2>&1 || status=$?
  # The last status line carries the executions and the coverage reached.
  grep -a -E '^#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE|INITED)' "$log" | tail -n 1 || true
  awk '/^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)/ &&
       !seen[$1]++' "$log"
  if [ "$status" -ne 0 ]; then
    echo "!! $target failed (exit $status):"
    # The report, from the first sanitizer or check message to the sanitizer's summary.
    first="$(grep -a -n -m 1 -E 'runtime error|ERROR|check failed|disagrees|InteriorCellAt\(' \
      "$log" | cut -d: -f1 || true)"
    awk -v first="${first:-1}" 'NR >= first { print } NR >= first && /^SUMMARY:/ { exit }' "$log" |
      head -n 40
    grep -a -m 1 "Test unit written to" "$log" || true
    echo "   reproduce with: $binary <that input>"
    failed+=("$target")
  fi
done

if [ "${#failed[@]}" -ne 0 ]; then
  echo "Fuzzing found problems in: ${failed[*]} (inputs in $findings)" >&2
  exit 1
fi
echo "No findings."
