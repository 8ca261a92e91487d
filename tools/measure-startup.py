#!/usr/bin/env python3
"""Measures the program's start-up from outside: from just before it is started to the moment
its board is on the screen, RUNS times (10 by default) under one Xvfb.

    tools/measure-startup.py [RUNS]       (the program: build/app/trilife, or STARTUP_PROGRAM)

Xvfb keeps its screen in a file, which this script reads directly: every eighth row of the
whole screen, looking for the board's red cells (a start-up board has hundreds). No screenshot
tool and no X client is in the way, so what it adds to each figure is at most one poll period,
which it measures and prints (about 2 ms: a scan of the screen and a sleep of 1 ms). The clock
starts just before the program is started; each run ends with SIGTERM, and the program must
exit with status 0.

Prints every run, the median and the spread, and exits 1 when the median is over
STARTUP_BUDGET_MS (250) or a run failed. Needs Xvfb; as root it installs it when missing.
"""

import os
import pathlib
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "lib"))
from framebuffer import RED, Screen  # noqa: E402
from packages import install_missing  # noqa: E402
from xvfb import VirtualDisplay  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parent.parent
THRESHOLD = 1000  # red pixels on the rows read: a start-up board shows about ten times that


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.01)
    return False


def measure_once(screen, program, env):
    """(milliseconds to the board, polls, exit status) of one start, or a failure's text."""

    def red():
        return screen.count((RED,), step=8)

    if not wait_for(lambda: red() < THRESHOLD, 10):
        return "the screen still shows a board from the last run"
    start = time.monotonic_ns()
    child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE)
    polls, seen = 0, None
    while child.poll() is None and time.monotonic_ns() - start < 20e9:
        polls += 1
        if red() >= THRESHOLD:
            seen = time.monotonic_ns()
            break
        time.sleep(0.001)
    if seen is None:
        child.kill()
        _, err = child.communicate()
        return f"no board within 20 s (exit {child.returncode}): {err.decode()[:300]}"
    child.send_signal(signal.SIGTERM)
    try:
        child.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        child.kill()
        child.communicate()
        return f"{(seen - start) / 1e6:.1f} ms, but it did not end on SIGTERM"
    return (seen - start) / 1e6, polls, child.returncode


def main():
    sys.stdout.reconfigure(line_buffering=True)
    if len(sys.argv) > 2 or (len(sys.argv) == 2 and not sys.argv[1].isdigit()):
        sys.exit(f"usage: {sys.argv[0]} [RUNS]")
    runs = int(sys.argv[1]) if len(sys.argv) == 2 else 10
    program = os.environ.get("STARTUP_PROGRAM") or str(REPO / "build/app/trilife")
    if runs < 1 or not os.access(program, os.X_OK):
        sys.exit(f"usage: {sys.argv[0]} [RUNS]; the program {program} must be built")
    budget = float(os.environ.get("STARTUP_BUDGET_MS", 250))
    install_missing("xvfb")

    times, periods, failures = [], [], 0
    with tempfile.TemporaryDirectory(prefix="measure-startup.") as folder, \
            VirtualDisplay(folder) as display:
        print(f"program: {program}")
        print(f"display: {display.name} (Xvfb 1024x768x24), {runs} runs")
        screen, env = Screen(display.screen_file), display.environment()
        for run in range(1, runs + 1):
            result = measure_once(screen, program, env)
            if isinstance(result, str):
                failures += 1
                print(f"run {run:3}: {result}")
                continue
            milliseconds, polls, status = result
            times.append(milliseconds)
            periods.append(milliseconds / polls)
            failures += status != 0
            note = "" if status == 0 else f", exit status {status}"
            print(f"run {run:3}: {milliseconds:7.1f} ms ({polls} polls){note}")

    if not times:
        sys.exit(1)
    median = statistics.median(times)
    spread = f"min {min(times):.1f}, max {max(times):.1f}"
    if len(times) >= 4:
        q1, _, q3 = statistics.quantiles(times, n=4)
        spread += f", quartiles {q1:.1f} / {q3:.1f}"
    print(f"start-up to the first painted board: median {median:.1f} ms over {len(times)} runs, "
          f"{spread}")
    print(f"poll period (what the method can add to a figure): "
          f"median {statistics.median(periods):.2f} ms")
    if failures:
        print(f"{failures} run(s) failed")
        sys.exit(1)
    if median > budget:
        print(f"over the budget of {budget:.0f} ms")
        sys.exit(1)
    print(f"within the budget of {budget:.0f} ms")


if __name__ == "__main__":
    main()
