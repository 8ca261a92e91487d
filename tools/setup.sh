#!/usr/bin/env bash
# Sets up a Debian 12 machine for this project, builds it, and then runs the program or every
# test. Safe to run again: it installs only what is missing.
#
#   tools/setup.sh run    install what the program needs, build it and start it
#   tools/setup.sh test   install what the tests need, build everything and run every test
set -euo pipefail

cd "$(dirname "$0")/.."
# shellcheck source=tools/lib/packages.sh
source tools/lib/packages.sh

build_packages=(
  cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  libcadical-dev
  fonts-ipafont-gothic
)
# The tests and the checks of tools/: the window scripts are Python (standard library only) and
# drive the program under Xvfb; the monkey run adds a window manager and the clipboard.
test_packages=(
  python3 xvfb xauth xdotool x11-utils xclip openbox clang libclang-rt-14-dev clang-tidy
  clang-format cppcheck shellcheck appstream desktop-file-utils dpkg-dev file
)

usage() {
  echo "usage: $0 run|test" >&2
  exit 2
}

build() {
  cmake --preset default
  cmake --build --preset default
}

case "${1:-}" in
  run)
    install_missing "${build_packages[@]}"
    build
    exec ./build/app/trilife
    ;;
  test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    build
    ctest --preset default
    ;;
  *)
    usage
    ;;
esac
