#!/usr/bin/env bash
# Sets up a Debian 12 machine for this project, builds it, and then runs the program or every
# test. Safe to run again: it installs only what is missing.
#
#   tools/setup.sh run    install what the program needs, build it and start it
#   tools/setup.sh test   install what the tests need, build everything and run every test
set -euo pipefail

cd "$(dirname "$0")/.."

build_packages=(
  cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
)
test_packages=(
  xvfb xauth xdotool x11-utils clang libclang-rt-14-dev clang-tidy clang-format cppcheck
  appstream desktop-file-utils dpkg-dev file
)

usage() {
  echo "usage: $0 run|test" >&2
  exit 2
}

missing_packages() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
      echo "$package"
    fi
  done
}

install_missing() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  cmake --preset default
  cmake --build --preset default
}

case "${1:-}" in
  run)
    install_missing "${build_packages[@]}"
    build
    if [ -x ./build/app/trilife ]; then
      exec ./build/app/trilife
    fi
    echo "Built; the program itself is not there yet."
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
