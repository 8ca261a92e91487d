#!/usr/bin/env bash
# Static checks of our own code: clang-tidy with the repository's .clang-tidy over the program
# and its tests, cppcheck over the program, shellcheck over the shell scripts and a compile of
# the Python ones. Exits non-zero on any finding.
#
#   tools/static-checks.sh [BUILD_DIR]
#
# BUILD_DIR (default build/, from `cmake --preset default`) gives clang-tidy its compile
# commands.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
if [ ! -f "$build_dir/compile_commands.json" ]; then
  echo "no $build_dir/compile_commands.json: configure first (cmake --preset default)" >&2
  exit 2
fi

status=0
top=$(pwd)

echo "== clang-tidy"
if ! run-clang-tidy-14 -p "$build_dir" -quiet -j "$(nproc)" \
    "^$top/(automaton|view|platform|ui|app|survey|tests)/.*\.cpp$" > "$build_dir/clang-tidy.log" 2>&1; then
  status=1
fi
# run-clang-tidy prints the command lines it ran; show only the findings.
grep -E "(warning|error):" "$build_dir/clang-tidy.log" || true

echo "== cppcheck"
if ! cppcheck --enable=warning,performance,portability,style --std=c++20 --library=qt \
    --inline-suppr --error-exitcode=1 --quiet --suppress=missingIncludeSystem \
    -I . \
    automaton view platform ui app survey; then
  status=1
fi

echo "== scripts"
mapfile -t shell_scripts < <(git ls-files '*.sh' .ci/run)
mapfile -t python_scripts < <(git ls-files '*.py')
if ! shellcheck -x "${shell_scripts[@]}"; then
  status=1
fi
compile_all='import sys
for f in sys.argv[1:]:
    compile(open(f, encoding="utf-8").read(), f, "exec")'
if ! python3 -c "$compile_all" "${python_scripts[@]}"; then
  status=1
fi

if [ "$status" -eq 0 ]; then
  echo "static checks: clean"
fi
exit "$status"
