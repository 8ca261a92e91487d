"""Driving X windows from outside, as a person would, with xdotool, xwininfo and xclip: find a
window, give it the focus, press keys, type, click and drag, read and set the selections.
"""

import re
import subprocess
import time


class Desktop:
    def __init__(self, env, window_manager=False):
        self.env = env
        self.window_manager = window_manager

    def run(self, *command, timeout=10, check=True, stdin=None):
        """Runs an X client; its standard output, or None when it failed or hung."""
        try:
            done = subprocess.run(command, env=self.env, capture_output=True, timeout=timeout,
                                  input=stdin)
        except subprocess.TimeoutExpired:
            return None
        if check and done.returncode != 0:
            return None
        return done.stdout.decode(errors="replace")

    def find_window(self, pid, title, seconds=30):
        """The id of pid's visible window whose name is exactly title, or None."""
        out = self.run("xdotool", "search", "--all", "--sync", "--onlyvisible", "--pid", str(pid),
                       "--name", f"^{re.escape(title)}$", timeout=seconds)
        return out.split()[0] if out and out.split() else None

    def geometry(self, window):
        """The window's client area on the screen as (x, y, width, height), or None."""
        out = self.run("xwininfo", "-id", window)
        if out is None:
            return None
        fields = r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)"
        value = {key: int(number) for key, number in re.findall(fields, out)}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
                value["Height"])

    def frame(self, window):
        """The window manager's frame around window as (x, y, width, height), or None."""
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)(.*)",
                           self.run("xwininfo", "-id", window, "-tree") or "")
        if not parent or "(the root window)" in parent.group(2):
            return None
        return self.geometry(parent.group(1))

    def viewable(self, window):
        out = self.run("xwininfo", "-id", window)
        return out is not None and "Map State: IsViewable" in out

    def wait_hidden(self, window, seconds=5):
        """Whether window was unmapped or destroyed within seconds."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not self.viewable(window):
                return True
            time.sleep(0.1)
        return False

    def focus(self, window):
        """Gives window the keyboard: through the window manager when there is one, since it
        would take the focus back otherwise, or straight from the X server."""
        how = "windowactivate" if self.window_manager else "windowfocus"
        return self.run("xdotool", how, "--sync", window) is not None

    def key(self, *keys, delay=50):
        return self.run("xdotool", "key", "--delay", str(delay), *keys) is not None

    def type(self, text, delay=20):
        return self.run("xdotool", "type", "--delay", str(delay), "--", text) is not None

    def move_mouse(self, x, y):
        return self.run("xdotool", "mousemove", "--sync", str(x), str(y)) is not None

    def click(self, x, y, button=1, repeat=1):
        return self.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "--repeat",
                        str(repeat), "--delay", "60", str(button)) is not None

    def drag(self, points, button=1):
        """Presses button at the first point, moves through the others and lets go."""
        (x, y), rest = points[0], points[1:]
        command = ["xdotool", "mousemove", "--sync", str(x), str(y), "mousedown", str(button)]
        for x, y in rest:
            command += ["mousemove", str(x), str(y), "sleep", "0.02"]
        command += ["mouseup", str(button)]
        return self.run(*command) is not None

    def selection(self, name="primary"):
        """The text of an X selection, or None when no one holds it."""
        return self.run("xclip", "-o", "-selection", name, timeout=5)

    def set_clipboard(self, text):
        return self.set_selection("clipboard", text)

    def set_selection(self, name, text):
        """Makes text the selection's; xclip serves it in the background until replaced."""
        try:
            # No pipes for its output: the xclip left serving would hold them open.
            done = subprocess.run(["xclip", "-i", "-selection", name], env=self.env,
                                  input=text.encode(), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, timeout=5)
        except subprocess.TimeoutExpired:
            return False
        return done.returncode == 0
