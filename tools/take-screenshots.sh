#!/usr/bin/env bash
# Takes the README's pictures with the real program under Xvfb, driven by real key presses:
#   docs/screenshot.png  the main window after a few hundred generations
#   docs/settings.png    both windows, with births switched off by an empty-cell lower bound of 7
# Needs xvfb, xdotool and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/app/trilife}

# The script runs itself again inside a virtual display.
if [ "${TRILIFE_SCREENSHOT_INNER:-}" != 1 ]; then
  for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (Debian: xvfb, xdotool, imagemagick)" >&2; exit 1; }
  done
  TRILIFE_SCREENSHOT_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program"
fi

"$program" &
pid=$!
main=$(xdotool search --sync --name "ライフゲーム" | head -n 1)
xdotool windowfocus --sync "$main"
# Three hundred single steps, then running at the default period for a moment.
xdotool key --window "$main" --repeat 300 --delay 5 F6
xdotool key --window "$main" F5
sleep 1
import -window root -crop 733x545+189+135 docs/screenshot.png

xdotool key --window "$main" alt+t
sleep 0.3
xdotool key c
settings=$(xdotool search --sync --name "^設定$" | head -n 1)
xdotool windowfocus --sync "$settings"
xdotool key Tab Tab ctrl+a 7
sleep 1.5
import -window root -crop 733x573+189+107 docs/settings.png
kill -TERM "$pid"
wait "$pid"
echo "wrote docs/screenshot.png and docs/settings.png"
