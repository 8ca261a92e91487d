#!/usr/bin/env python3
"""Runs the program's real window under Xvfb for a while at the shortest interval and checks
that it holds up: memory, CPU, the exit status and, for a sanitizer build, LeakSanitizer.

    tools/soak-window.py DURATION_SECONDS [PROGRAM]      (PROGRAM: build/app/trilife)

The steps:
  1. Xvfb with its screen kept in a file, so that the board's pixels are read straight from it;
     then the program, its standard error to a file.
  2. F5 at the default interval, and the board's changes over 5 s; then Tools > Settings, 100
     typed into the interval, Enter; 5 s more. The second rate must be at least 7 a second and
     twice the first, or the interval did not take.
  3. A warm-up of SOAK_WARMUP seconds (10), then DURATION_SECONDS of running with the settings
     window opened and closed with Escape every SOAK_SETTINGS_EVERY seconds (20), resident
     memory sampled about a dozen times, and the board's changes counted all along (one a
     generation while the board lives, so about DURATION_SECONDS x 10 when every tick came).
  4. A copy of the screen at the end (screen-end.png: the generation count is in 世代数), then
     F4 and the CPU over 10 s while stopped.
  5. SIGTERM, and the exit status; for a sanitizer build its report on standard error.

It fails (exit 1) when a window did not answer, the interval did not take, resident memory grew
by more than SOAK_MAX_DRIFT_KB (1024) from the start of the run to its end, the board changed
or the CPU passed 1 % while stopped, the program died or exited non-zero, or a sanitizer
reported anything. Memory drift is not checked for a sanitizer build, whose allocator keeps
freed memory in quarantine; leaks are checked there instead (third-party ones are suppressed by
tools/lsan.supp). A build holding the AddressSanitizer runtime counts as a sanitizer build;
SOAK_ASAN=1 or 0 says so instead. SOAK_OUT names the folder for the logs (a new one under /tmp
by default). Needs Xvfb, xdotool and x11-utils; as root it installs the missing ones.
"""

import os
import pathlib
import sys
import tempfile
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "lib"))
import identity  # noqa: E402
from desktop import Desktop  # noqa: E402
from framebuffer import Screen  # noqa: E402
import layout  # noqa: E402
from packages import install_missing  # noqa: E402
from program import (Program, cpu_share, describe_status, is_sanitizer_build,  # noqa: E402
                     sanitizer_environment, sanitizer_reports)
from xvfb import VirtualDisplay  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parent.parent


class Failed(Exception):
    pass


def usage():
    sys.exit(f"usage: {sys.argv[0]} DURATION_SECONDS [PROGRAM]")


def main():
    sys.stdout.reconfigure(line_buffering=True)
    if not 2 <= len(sys.argv) <= 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        usage()
    duration = int(sys.argv[1])
    program_path = pathlib.Path(sys.argv[2] if len(sys.argv) == 3 else REPO / "build/app/trilife")
    if not os.access(program_path, os.X_OK):
        sys.exit(f"no program at {program_path}: build it first")
    program_path = program_path.resolve()
    out = pathlib.Path(os.environ.get("SOAK_OUT") or tempfile.mkdtemp(prefix="soak-window."))
    out.mkdir(parents=True, exist_ok=True)
    install_missing("xvfb", "xdotool", "x11-utils")
    asan = (os.environ["SOAK_ASAN"] == "1" if os.environ.get("SOAK_ASAN")
            else is_sanitizer_build(program_path))

    with VirtualDisplay(out) as display:
        env = display.environment()
        if asan:
            env = sanitizer_environment(env)
        print(f"program:  {program_path}{' (sanitizer build)' if asan else ''}")
        print(f"display:  {display.name} (Xvfb 1024x768x24), logs in {out}")
        program = Program(program_path, env, out)
        try:
            problems = Soak(program, Desktop(env), Screen(display.screen_file), out, duration,
                            asan, identity.for_program(program_path)["title"],
                            layout.for_program(program_path)).run()
        except Failed as failure:
            problems = [str(failure)]
        finally:
            program.kill()
    for problem in problems:
        print(f"FAIL: {problem}")
    if problems:
        print(f"soak failed: {len(problems)} problem(s); logs in {out}")
        sys.exit(1)
    print("soak passed")


class Soak:
    def __init__(self, program, desktop, screen, out, duration, asan, title, windows):
        self.program, self.x, self.screen, self.out = program, desktop, screen, out
        self.duration, self.asan, self.title = duration, asan, title
        self.windows = windows  # the layout of the windows' controls
        self.max_drift_kb = int(os.environ.get("SOAK_MAX_DRIFT_KB", 1024))
        self.settings_every = int(os.environ.get("SOAK_SETTINGS_EVERY", 20))
        self.warmup = int(os.environ.get("SOAK_WARMUP", 10))
        self.problems = []

    def run(self):
        self.start()
        self.interval()
        self.long_run()
        self.stopped()
        self.end()
        return self.problems

    def check_alive(self, when):
        if not self.program.alive():
            raise Failed(f"the program ended {when}, {describe_status(self.program.status())} "
                         f"(see {self.program.stderr_path})")

    def keys_to(self, window, *keys):
        return self.x.focus(window) and self.x.key(*keys)

    def open_settings(self):
        """Tools > Settings; the settings window's id once it is shown, or None."""
        if not self.keys_to(self.main, "alt+t"):
            return None
        time.sleep(0.2)
        self.x.key("c")
        return self.x.find_window(self.program.pid, self.windows.settings_title, seconds=10)

    def start(self):
        self.main = self.x.find_window(self.program.pid, self.title)
        if not self.main:
            raise Failed(f"the main window did not appear (see {self.program.stderr_path})")
        x, y, _, _ = self.x.geometry(self.main)
        # Rows of the board below where the settings window opens, so that only the board's
        # own changes are counted.
        self.board = (x + 25, y + 180, 560, 330)
        end = time.monotonic() + 10
        while not self.screen.painted(self.board):
            if time.monotonic() > end:
                raise Failed("the board was not painted")
            time.sleep(0.1)

    def changes(self, seconds):
        return self.screen.changes(self.board, seconds)

    def interval(self):
        if not self.keys_to(self.main, "F5"):
            raise Failed("xdotool could not press F5")
        time.sleep(1)
        cpu_default, rate_default = cpu_share(self.program, 5, self.changes)
        settings = self.open_settings()
        if not settings:
            raise Failed("the settings window did not open")
        self.x.click(*self.windows.centre(self.x.geometry(settings),
                                         self.windows.settings_fields["SpinEdit6"]))
        self.x.key("ctrl+a")
        self.x.type("100")
        self.x.key("Return")
        self.x.move_mouse(1020, 760)
        if not self.x.wait_hidden(settings):
            raise Failed("Enter did not close the settings window")
        time.sleep(1)
        cpu_fast, rate_fast = cpu_share(self.program, 5, self.changes)
        print(f"board changes in 5 s: {rate_default} at the default interval "
              f"(CPU {cpu_default:.2f} %), {rate_fast} after typing 100 (CPU {cpu_fast:.2f} %)")
        if rate_fast < 35 or rate_fast < 2 * rate_default:
            raise Failed("the interval of 100 ms did not take")

    def long_run(self):
        time.sleep(self.warmup)
        self.check_alive("during the warm-up")
        counted = []
        counter = threading.Thread(target=lambda: counted.append(self.changes(self.duration)))
        counter.start()
        rss = [self.program.rss_kb()]
        cpu_start, start = self.program.cpu_seconds(), time.monotonic()
        sample_every = max(5, (self.duration + 11) // 12)
        next_sample, next_settings, settings_opened = sample_every, self.settings_every, 0
        print(f"run:      {self.duration} s after a warm-up of {self.warmup} s; "
              f"RSS at the start {rss[0]} kB")
        while (elapsed := time.monotonic() - start) < self.duration and self.program.alive():
            if elapsed >= next_settings and self.duration - elapsed >= 3:
                next_settings += self.settings_every
                window = self.open_settings()
                if not window:
                    raise Failed(f"the settings window did not open after {elapsed:.0f} s")
                time.sleep(0.5)
                self.keys_to(window, "Escape")
                if not self.x.wait_hidden(window):
                    raise Failed(f"Escape did not close the settings window after {elapsed:.0f} s")
                settings_opened += 1
            if elapsed >= next_sample:
                next_sample += sample_every
                rss.append(self.program.rss_kb())
            time.sleep(1)
        self.check_alive(f"after {time.monotonic() - start:.0f} s of the run")
        rss.append(self.program.rss_kb())
        cpu, seconds = self.program.cpu_seconds() - cpu_start, time.monotonic() - start
        counter.join()
        self.screen.save_png(self.out / "screen-end.png")
        drift = rss[-1] - rss[0]
        print(f"RSS kB:   start {rss[0]}, end {rss[-1]}, max {max(rss)}, drift {drift} "
              f"(samples: {' '.join(map(str, rss))})")
        print(f"CPU:      {cpu:.2f} s in {seconds:.1f} s running, {100 * cpu / seconds:.2f} % "
              "of one core")
        print(f"board:    {counted[0]} changes seen in {self.duration} s (one a generation while "
              f"the board lives; {self.duration * 10} ticks at 100 ms); settings window opened "
              f"and closed {settings_opened} times")
        print(f"screen:   {self.out / 'screen-end.png'} (the generation count is in 世代数)")
        if self.asan:
            print("          memory drift not checked: a sanitizer build keeps freed memory in "
                  "quarantine")
        elif drift > self.max_drift_kb:
            self.problems.append(f"resident memory grew by {drift} kB "
                                 f"(more than {self.max_drift_kb} kB)")

    def stopped(self):
        if not self.keys_to(self.main, "F4"):
            self.problems.append("xdotool could not press F4")
        time.sleep(1)
        cpu, changes = cpu_share(self.program, 10, self.changes)
        print(f"stopped:  CPU {cpu:.2f} % over 10 s, board changes {changes}")
        if changes:
            self.problems.append("the board still changed after F4")
        if cpu > 1:
            self.problems.append("CPU use while stopped above 1 %")

    def end(self):
        status = self.program.terminate(60)
        if status is None:
            self.problems.append("the program did not end within 60 s of SIGTERM")
        print(f"exit:     {describe_status(status)} after SIGTERM")
        if status not in (0, None):
            self.problems.append(describe_status(status))
        report = sanitizer_reports(self.program.stderr_path)
        if report:
            self.problems.append("the sanitizers reported a fault "
                                 f"(see {self.program.stderr_path})")
            print("\n".join(report[:5]))
        text = self.program.stderr_path.read_text(errors="replace")
        if "Suppressions used" in text:
            print("suppressed leaks (tools/lsan.supp):")
            for line in text[text.index("Suppressions used"):].splitlines()[1:]:
                if line.startswith("---"):
                    break
                print(f"          {line}")


if __name__ == "__main__":
    main()
