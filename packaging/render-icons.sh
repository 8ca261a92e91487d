#!/usr/bin/env bash
# Renders the program's icon at the fixed sizes that the desktop's icon theme looks for (the
# sizes of cmake/Identity.cmake). The PNG files are kept in the repository so that a build
# needs no SVG renderer; run this again after a change to the SVG or to the sizes and commit
# what it writes.
#
#   packaging/render-icons.sh     needs rsvg-convert (Debian: librsvg2-bin), cmake and python3
set -euo pipefail

cd "$(dirname "$0")"

if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing; on Debian: apt-get install librsvg2-bin" >&2
  exit 1
fi

read -r -a sizes <<<"$(python3 ../tools/lib/identity.py icon_sizes)"
for size in "${sizes[@]}"; do
  mkdir -p "icons/${size}x${size}"
  rsvg-convert --width="$size" --height="$size" --format=png \
    --output="icons/${size}x${size}/icon.png" icons/scalable/icon.svg
  echo "icons/${size}x${size}/icon.png"
done
