"""A virtual display for the Python scripts: Xvfb on a free display, its screen kept in a
file (see framebuffer.py), and optionally a window manager, for scripts that move windows or
close them by their close box.

    with VirtualDisplay(folder) as display:
        subprocess.run(program, env=display.environment())
"""

import os
import pathlib
import select
import shutil
import subprocess
import time

OPENBOX_CONFIG = pathlib.Path(__file__).with_name("openbox.xml")


def read_line(fd, seconds):
    """A line from fd, without its end. Xvfb writes the number and the line's end separately,
    and dies when the reader has gone in between, so the whole line is read."""
    data, end = b"", time.monotonic() + seconds
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0, end - time.monotonic()))
        chunk = os.read(fd, 64) if ready else b""
        if not chunk:
            break
        data += chunk
    return data.decode().strip()


class VirtualDisplay:
    def __init__(self, folder, screen="1024x768x24", window_manager=False):
        self.folder = pathlib.Path(folder)
        self.screen_file = self.folder / "fb" / "Xvfb_screen0"
        self.name = None
        self._screen = screen
        self._window_manager = window_manager
        self._processes = []

    def __enter__(self):
        (self.folder / "fb").mkdir(parents=True, exist_ok=True)
        runtime = self.folder / "runtime"
        runtime.mkdir(exist_ok=True)
        runtime.chmod(0o700)
        reader, writer = os.pipe()
        with open(self.folder / "xvfb.log", "wb") as log:
            self._processes.append(subprocess.Popen(
                ["Xvfb", "-displayfd", str(writer), "-screen", "0", self._screen,
                 "-fbdir", str(self.folder / "fb"), "-nolisten", "tcp"],
                pass_fds=(writer,), stdout=log, stderr=log))
        os.close(writer)
        number = read_line(reader, seconds=10)
        os.close(reader)
        # The screen file may come a moment after the display number.
        end = time.monotonic() + 10
        while number and not self.screen_file.exists() and time.monotonic() < end:
            time.sleep(0.02)
        if not number or not self.screen_file.exists():
            self.__exit__()
            raise RuntimeError(f"Xvfb did not start (see {self.folder / 'xvfb.log'})")
        self.name = f":{number}"
        if self._window_manager:
            self._start_window_manager()
        return self

    def __exit__(self, *_):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes.clear()

    def environment(self, extra=None):
        """The environment for an X client on this display, with Qt held to X11."""
        env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb",
                   XDG_RUNTIME_DIR=str(self.folder / "runtime"))
        env.pop("WAYLAND_DISPLAY", None)
        env.update(extra or {})
        return env

    def _start_window_manager(self):
        if not shutil.which("openbox"):
            raise RuntimeError("openbox is missing (Debian: openbox)")
        log = open(self.folder / "openbox.log", "wb")
        self._processes.append(subprocess.Popen(
            ["openbox", "--config-file", str(OPENBOX_CONFIG)], env=self.environment(),
            stdout=log, stderr=log))
        log.close()
        # The window manager has started when it has set its check window on the root.
        end = time.monotonic() + 10
        while time.monotonic() < end:
            owner = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                   env=self.environment(), capture_output=True, text=True)
            if "window id" in owner.stdout:
                return
            time.sleep(0.1)
        raise RuntimeError(f"openbox did not start (see {self.folder / 'openbox.log'})")
