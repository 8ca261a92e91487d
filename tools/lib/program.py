"""The program under test, started on a virtual display and watched from outside: whether it
still runs, its CPU time and resident memory from /proc, how it ended, and what the
sanitizers said on its standard error.
"""

import os
import pathlib
import re
import signal
import subprocess
import time

REPO = pathlib.Path(__file__).resolve().parents[2]
LSAN_SUPPRESSIONS = REPO / "tools/lsan.supp"
SANITIZER_REPORT = re.compile(r"LeakSanitizer|ERROR: AddressSanitizer|runtime error:")


def is_sanitizer_build(program):
    """Whether program holds the AddressSanitizer runtime."""
    return b"__asan_init" in pathlib.Path(program).read_bytes()


def sanitizer_environment(env):
    """env with the sanitizer options the scripts run under: report and stop on the first
    fault, and leave third-party leaks to tools/lsan.supp. Options given from outside stay."""
    env = dict(env)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    lsan = env.get("LSAN_OPTIONS", "")
    if "suppressions=" not in lsan:
        extra = f"suppressions={LSAN_SUPPRESSIONS}:print_suppressions=1"
        env["LSAN_OPTIONS"] = f"{lsan}:{extra}" if lsan else extra
    return env


def sanitizer_reports(stderr_path):
    """The lines of a sanitizer report on the program's standard error, if any."""
    text = pathlib.Path(stderr_path).read_text(errors="replace")
    if not SANITIZER_REPORT.search(text):
        return []
    return [line for line in text.splitlines()
            if re.search(r"SUMMARY|ERROR|runtime error", line)][:10]


def describe_status(status):
    """An exit status as Popen gives it, in words."""
    if status is None:
        return "still running"
    if status < 0:
        return f"killed by {signal.Signals(-status).name}"
    return f"exit status {status}"


class Program:
    def __init__(self, path, env, folder):
        self.folder = pathlib.Path(folder)
        self.stderr_path = self.folder / "stderr.log"
        with open(self.folder / "stdout.log", "wb") as out, open(self.stderr_path, "wb") as err:
            self._process = subprocess.Popen([str(path)], env=env, stdout=out, stderr=err,
                                             stdin=subprocess.DEVNULL)
        self.pid = self._process.pid

    def alive(self):
        return self._process.poll() is None

    def status(self):
        return self._process.poll()

    def cpu_seconds(self):
        """User and system CPU time so far."""
        stat = pathlib.Path(f"/proc/{self.pid}/stat").read_text()
        fields = stat[stat.rindex(")") + 2:].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def rss_kb(self):
        for line in pathlib.Path(f"/proc/{self.pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
        raise RuntimeError("no VmRSS")

    def wait(self, seconds):
        """The exit status once the program has ended within seconds, or None."""
        try:
            return self._process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None

    def terminate(self, seconds=60):
        """SIGTERM, then the exit status; SIGKILL and None when it did not end in time."""
        if self.alive():
            self._process.send_signal(signal.SIGTERM)
        status = self.wait(seconds)
        if status is None:
            self.kill()
        return status

    def kill(self):
        if self.alive():
            self._process.kill()
            self._process.wait()


def cpu_share(program, seconds, action=time.sleep):
    """The share of one core, in per cent, that program used while action(seconds) ran, and
    what action returned."""
    cpu, start = program.cpu_seconds(), time.monotonic()
    result = action(seconds)
    return 100 * (program.cpu_seconds() - cpu) / (time.monotonic() - start), result
