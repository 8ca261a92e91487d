#!/usr/bin/env bash
# Cross-builds the part without Qt for 64-bit Windows (the automaton, view/, trilife-survey.exe
# and their GoogleTest tests) with Debian's MinGW-w64, runs the tests under wine, and checks that
# trilife-survey.exe under wine writes byte for byte the CSV of the Linux build for the same
# seed, the same fates for a board read as RLE, and the same censuses. First it compiles the
# windows for Windows without linking them: every source of the program's Qt targets and every
# moc file, with
# MinGW-w64 against Debian's Qt 6 headers (tools/lib/mingw_syntax.py), from the Linux build in
# build/. As root it installs what is missing: g++-mingw-w64-x86-64-posix, wine and wine64
# (about 170 MB to download). The build is in build-windows/, the Linux program the one in
# build/survey/ (built here when missing).
#
#   tools/check-windows.sh [--boards S] [--generations G]   (a short survey: 4 and 100)
#   tools/check-windows.sh --windows-only                    (only the windows' compile)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/lib/packages.sh
source "$repo/tools/lib/packages.sh"
cd "$repo"

boards=4
generations=100
windows_only=false
while [ $# -gt 0 ]; do
  case $1 in
    --boards) boards=$2; shift 2 ;;
    --generations) generations=$2; shift 2 ;;
    --windows-only) windows_only=true; shift ;;
    *) echo "usage: $0 [--boards S] [--generations G] | --windows-only" >&2; exit 2 ;;
  esac
done

install_missing g++-mingw-w64-x86-64-posix cmake ninja-build python3 qt6-base-dev
$windows_only || install_missing wine wine64 googletest

step() { printf '\n=== %s\n' "$*"; }

step "the windows compile for Windows (MinGW-w64, Qt's win32-g++ mkspec, -fsyntax-only)"
[ -f build/build.ninja ] || cmake --preset default >/dev/null
# The moc files come from the Linux build's *_autogen targets, one for each Qt target.
mapfile -t autogen < <(python3 tools/lib/mingw_syntax.py --autogen build)
[ "${#autogen[@]}" -gt 0 ] || { echo "build/ is configured without the GUI" >&2; exit 1; }
cmake --build build --target "${autogen[@]}" -j2 >/dev/null
python3 tools/lib/mingw_syntax.py build
$windows_only && exit 0

step "cross-build in build-windows/"
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DTRILIFE_BUILD_GUI=OFF -DTRILIFE_BUILD_BENCH=OFF \
  -DTRILIFE_GTEST_SOURCE=/usr/src/googletest >/dev/null
cmake --build build-windows --target automaton_tests view_tests survey_cli_tests trilife-survey -j2

wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
# A prefix of our own, made on the first run (that one takes about 20 s longer).
export WINEPREFIX=${WINEPREFIX:-$repo/build-windows/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
run_wine() { "$wine" "$@"; }

# A new prefix is set up by processes that go on in the background after the first program
# ends; a server that stops under them resets the next program's connection. So the prefix
# is made first and waited for, and one server then stays up for every run below.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  run_wine wineboot --init >/dev/null 2>&1 || { echo "wineboot could not make $WINEPREFIX" >&2; exit 1; }
fi
"$wineserver" --wait
"$wineserver" --persistent
cleanup() {
  "$wineserver" --kill 2>/dev/null || true
  [ -z "${work:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

step "core tests under wine"
# A program that crashes under wine is caught by wine's debugger and can still exit 0: a test
# run counts only when GoogleTest's summary says that every test passed, with no crash.
# The output goes to a file, not a pipe: wine's own processes, which go on after the test, hold
# a pipe open.
log=$(mktemp /tmp/check-windows-test.XXXXXX)
for test in build-windows/tests/automaton/automaton_tests.exe \
  build-windows/tests/view/view_tests.exe build-windows/tests/survey/survey_cli_tests.exe; do
  status=0
  run_wine "$test" --gtest_brief=1 >"$log" 2>&1 || status=$?
  grep -v ':fixme:' "$log" || true
  if [ "$status" -ne 0 ] || ! grep -q '^\[  PASSED  \]' "$log" ||
    grep -q -e '^wine: Unhandled' -e '^Unhandled exception' -e '^\[  FAILED  \]' "$log"; then
    echo "$test did not pass under wine" >&2
    rm -f "$log"
    exit 1
  fi
done
rm -f "$log"

step "trilife-survey.exe against the Linux build"
if [ ! -x build/survey/trilife-survey ]; then
  [ -f build/build.ninja ] || cmake --preset default >/dev/null
  cmake --build build --target trilife-survey -j2
fi
work=$(mktemp -d /tmp/check-windows.XXXXXX)
options=(--seed 7 --boards "$boards" --generations "$generations")
build/survey/trilife-survey "${options[@]}" >"$work/linux.csv"
run_wine build-windows/survey/trilife-survey.exe "${options[@]}" >"$work/windows.csv"
if ! cmp -s "$work/linux.csv" "$work/windows.csv"; then
  echo "the CSVs differ:" >&2
  diff "$work/linux.csv" "$work/windows.csv" | head -20 >&2
  exit 1
fi
echo "the same $(wc -l <"$work/linux.csv") lines from both builds"
# One board as RLE under rules that give it different fates.
for rule in 2,4,3,4 1,3,0,1 0,0,1,5 2,4,2,4; do
  rle=tests/data/default-25-start.rle
  linux=$(build/survey/trilife-survey --rule "$rule" <"$rle")
  windows=$(run_wine build-windows/survey/trilife-survey.exe --rule "$rule" <"$rle")
  if [ "$linux" != "$windows" ]; then
    echo "--rule $rule: '$linux' from Linux, '$windows' under wine" >&2
    exit 1
  fi
  echo "--rule $rule: $linux, from both builds"
done
# Censuses whose soups settle into still lifes, oscillators and (under 0,1,2,3) spaceships: the
# same soups and the same counts on both, whatever their threads.
for census in "0,1,2,3 --density 10" "2,4,3,5 --density 2"; do
  read -ra census_options <<<"--census --rule $census --soups 300"
  build/survey/trilife-survey "${census_options[@]}" --threads 2 >"$work/linux-census.csv"
  run_wine build-windows/survey/trilife-survey.exe "${census_options[@]}" --threads 1 \
    >"$work/windows-census.csv"
  if ! cmp -s "$work/linux-census.csv" "$work/windows-census.csv"; then
    echo "--census --rule $census: the CSVs differ:" >&2
    diff "$work/linux-census.csv" "$work/windows-census.csv" | head -20 >&2
    exit 1
  fi
  echo "--census --rule $census: the same $(($(wc -l <"$work/linux-census.csv") - 4)) objects from both builds"
done
run_wine build-windows/survey/trilife-survey.exe --boards 0 2>"$work/refusal" && status=0 || status=$?
if [ "$status" -ne 2 ]; then
  echo "a bad option exited with $status under wine, not 2" >&2
  exit 1
fi
echo "a bad option exits 2 under wine too"
