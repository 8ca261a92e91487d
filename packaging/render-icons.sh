#!/usr/bin/env bash
# Renders the program's icon at the fixed sizes that the desktop's icon theme looks for. The PNG
# files are kept in the repository so that a build needs no SVG renderer; run this again after
# a change to the SVG and commit what it writes.
#
#   packaging/render-icons.sh     needs rsvg-convert (Debian: librsvg2-bin)
set -euo pipefail

cd "$(dirname "$0")/icons"

id=io.github.trilife.TriLife
sizes=(16 32 48 64 128 256)

if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing; on Debian: apt-get install librsvg2-bin" >&2
  exit 1
fi

for size in "${sizes[@]}"; do
  mkdir -p "${size}x${size}"
  rsvg-convert --width="$size" --height="$size" --format=png \
    --output="${size}x${size}/$id.png" "scalable/$id.svg"
  echo "${size}x${size}/$id.png"
done
