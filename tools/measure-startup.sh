#!/usr/bin/env bash
# Measures the program's start-up from outside: from just before it is started to the moment
# its board is on the screen, RUNS times (10 by default) under one Xvfb.
#
#   tools/measure-startup.sh [RUNS]
#
# The program is build/app/trilife, or STARTUP_PROGRAM. Xvfb keeps its screen in a file
# (-fbdir), and a watcher started before the program reads that file directly: every eighth
# row of the whole screen, looking for the board's red cells (a start-up board has hundreds).
# No screenshot tool and no X client is in the way, so what it adds to each figure is at most
# one poll period, which it measures and prints (about 2 ms: a scan of the screen, under 1 ms,
# and a sleep of 1 ms). The program is started with fork and exec from the watcher, whose clock starts
# just before; each run ends with SIGTERM, and the program must exit with status 0.
#
# Prints every run, the median, the spread (minimum, maximum, quartiles) and exits 1 when the
# median is over STARTUP_BUDGET_MS (250) or a run failed. Needs Xvfb and python3; as root it
# installs the missing ones with apt-get.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/lib/packages.sh
source "$repo/tools/lib/packages.sh"
# shellcheck source=tools/lib/xvfb.sh
source "$repo/tools/lib/xvfb.sh"
runs=${1:-10}
if ! [[ $runs =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ]; then
  echo "usage: $0 [RUNS]" >&2
  exit 2
fi
program=${STARTUP_PROGRAM:-$repo/build/app/trilife}
[ -x "$program" ] || {
  echo "no program at $program: build it first" >&2
  exit 2
}
budget=${STARTUP_BUDGET_MS:-250}

install_missing xvfb python3-minimal

work=$(mktemp -d /tmp/measure-startup.XXXXXX)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/runtime"
chmod 0700 "$work/runtime"
start_xvfb "$work" || {
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
}
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
unset WAYLAND_DISPLAY

echo "program: $program"
echo "display: $DISPLAY (Xvfb 1024x768x24), $runs runs"

python3 - "$work/fb/Xvfb_screen0" "$program" "$runs" "$budget" <<'PY'
import mmap, os, signal, statistics, struct, subprocess, sys, time

path, program, runs, budget = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4])

with open(path, "rb") as f:
    screen = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
header = struct.unpack(">25I", screen[:100])
width, height, bpp, stride = header[4], header[5], header[11], header[12]
offset = header[0] + 12 * header[19]
if header[3] != 24 or bpp != 32:
    sys.exit("the screen must be 24 bits deep in 32-bit pixels")

RED = b"\x00\x00\xff\x01"  # BGRX with the unused byte set to 1 below, so only whole pixels match
THRESHOLD = 1000           # red pixels on the rows read: a start-up board shows about ten times that

def red_pixels():
    pixels = bytearray(b"".join(screen[offset + row * stride: offset + row * stride + 4 * width]
                                for row in range(0, height, 8)))
    pixels[3::4] = b"\x01" * (len(pixels) // 4)
    return pixels.count(RED)

def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.01)
    return False

times, periods, failures = [], [], 0
for run in range(1, runs + 1):
    if not wait_for(lambda: red_pixels() < THRESHOLD, 10):
        sys.exit("the screen still shows a board from the last run")
    start = time.monotonic_ns()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    polls = 0
    seen = None
    while child.poll() is None and time.monotonic_ns() - start < 20e9:
        polls += 1
        if red_pixels() >= THRESHOLD:
            seen = time.monotonic_ns()
            break
        time.sleep(0.001)
    if seen is None:
        failures += 1
        child.kill()
        _, err = child.communicate()
        print(f"run {run:3}: no board within 20 s (exit {child.returncode}): {err.decode()[:300]}")
        continue
    milliseconds = (seen - start) / 1e6
    times.append(milliseconds)
    periods.append(milliseconds / polls)
    child.send_signal(signal.SIGTERM)
    try:
        _, err = child.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        child.kill()
        child.communicate()
        print(f"run {run:3}: {milliseconds:7.1f} ms, but it did not end on SIGTERM")
        failures += 1
        continue
    status = "" if child.returncode == 0 else f", exit status {child.returncode}"
    failures += child.returncode != 0
    print(f"run {run:3}: {milliseconds:7.1f} ms ({polls} polls){status}")

if not times:
    sys.exit(1)
median = statistics.median(times)
print(f"start-up to the first painted board: median {median:.1f} ms over {len(times)} runs, "
      f"min {min(times):.1f}, max {max(times):.1f}", end="")
if len(times) >= 4:
    q1, _, q3 = statistics.quantiles(times, n=4)
    print(f", quartiles {q1:.1f} / {q3:.1f}", end="")
print()
print(f"poll period (what the method can add to a figure): median {statistics.median(periods):.2f} ms")
if failures:
    print(f"{failures} run(s) failed")
    sys.exit(1)
if median > budget:
    print(f"over the budget of {budget:.0f} ms")
    sys.exit(1)
print(f"within the budget of {budget:.0f} ms")
PY
