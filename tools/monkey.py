#!/usr/bin/env python3
"""A monkey run of the real window: the sanitizer build under Xvfb, with a window manager,
gets seeded random input for a given time, and must then still answer and end cleanly.

    tools/monkey.py SECONDS [--seed N] [--program PATH]

Without --program it configures build-asan/ (cmake --preset asan) when needed and builds the
program there. What it sends, chosen at random from the seed:
  - every key the program knows (KEYS below: one list, to extend with each new key), the menus
    walked item by item, and random keys with random modifiers;
  - text typed and pasted into the settings fields, hostile text among it (FIELD_TEXTS);
  - texts put on the clipboard and pasted into the main window, valid and hostile board
    texts (BOARD_TEXTS);
  - clicks and drags on the board and on the controls of both windows, and clicks and hovers
    over any other window the program opens;
  - the settings window opened, moved by its title bar and closed (Escape, its buttons or its
    close box);
  - the objects window's pages switched, and on its 図鑑 page censuses started with typed
    soup counts and stopped, and its rows' buttons (盤に置く, コピー) clicked.
Then F4 stops the timer and F6 must move the generation count (read from 世代数 by selecting
its text and reading the X primary selection) by one; the main window is closed by its close
box, and the program must exit with status 0 and no sanitizer report.

The seed is printed first; the same seed sends the same input again, though what the program
does with it also depends on timing and the random board it starts with. Logs, the list of
actions and a copy of the last screen go to MONKEY_OUT (a new folder under /tmp by default).
Needs Xvfb, xdotool, x11-utils, xclip and openbox; as root it installs the missing ones.
"""

import argparse
import collections
import os
import pathlib
import random
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "lib"))
import identity  # noqa: E402
from desktop import Desktop  # noqa: E402
from framebuffer import Screen  # noqa: E402
import layout  # noqa: E402
from packages import install_missing  # noqa: E402
from program import (Program, describe_status, sanitizer_environment,  # noqa: E402
                     sanitizer_reports)
from xvfb import VirtualDisplay  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parent.parent

# The keys the program knows, each as the xdotool keys of one press.
KEYS = [
    ["F4"], ["F5"], ["F6"], ["Return"], ["KP_Enter"], ["Escape"], ["Tab"], ["shift+Tab"],
    ["alt+c"], ["ctrl+Delete"], ["ctrl+o"], ["ctrl+s"],
    ["ctrl+z"], ["ctrl+y"], ["ctrl+c"], ["ctrl+v"],
    ["alt+t", "c"], ["alt+t", "m"], ["alt+t", "o"],
    ["alt+f"], ["alt+r"], ["alt+t"], ["alt+e"],
]
# The menus by their mnemonics, and how many items to walk past at most in each.
MENUS = {"alt+f": 4, "alt+r": 5, "alt+t": 3, "alt+e": 6}
RANDOM_KEYS = (
    [chr(c) for c in range(ord("a"), ord("z") + 1)] + [str(d) for d in range(10)] +
    [f"F{n}" for n in range(1, 13)] +
    "space BackSpace Delete Insert Home End Prior Next Left Right Up Down minus plus period "
    "comma slash backslash semicolon apostrophe bracketleft bracketright grave equal Menu "
    "KP_Add KP_Subtract KP_0 KP_5 KP_Decimal Pause Scroll_Lock".split())
MODIFIERS = ["", "", "", "shift+", "ctrl+", "alt+", "ctrl+shift+", "ctrl+alt+", "alt+shift+"]

# Texts for the settings fields: numbers in and out of range, and what a spin box must survive.
FIELD_TEXTS = [
    "0", "2", "4", "6", "7", "10", "100", "300", "2000", "99", "-1", "-0", "+5", "", "-", "+",
    "+-", "--5", "2147483647", "2147483648", "-2147483649", "99999999999999999999999999",
    "0000000000000000000000000003", "3.5", "3,5", ".", "1e3", "0x10", " 4 ", "４", "１２０",
    "٣", "۵", "½", "²", "Ⅻ", "𝟗", "a", "abc", "\u202e5", "5\u0301", "\t", "1" * 300,
    "9" * 2000,
]
# Texts for the clipboard when pasting into the main window: a board text and broken ones.
BOARD_TEXTS = [
    "x = 3, y = 3\nbo$2bo$3o!\n",
    "#N glider\n#C a comment\nx = 3, y = 3, rule = B2/S2\nbob$2bo$3o!",
    "x = 0, y = 0\n!", "!", "", "x = 3", "x = 3, y = 3\n", "bo$2bo$3o",
    "x = 999999999, y = 999999999\n999999999o!", "x = -5, y = -5\no!",
    "x = 2147483648, y = 1\n2147483648o!", "x = 30, y = 30\n" + "30o$" * 40 + "!",
    "x = 3, y = 3\n" + "$" * 5000 + "!", "x = 3, y = 3\n" + "o" * 20000 + "!",
    "x = 1, y = 1\n-3o!", "x=1,y=1\n0o!", "x = 3, y = 3\nq?%&\x01\x7f!",
    "ライフゲーム\n▼▲!",
    "x = 3, y = 3, rule = " + "B" * 1000 + "\no!", "\n" * 1000, "x = 3, y = 3\r\nbo$\r\n3o!\r\n",
]

class Failed(Exception):
    pass


class Monkey:
    def __init__(self, program, desktop, seed, title, windows, log):
        self.program, self.x, self.title, self.log = program, desktop, title, log
        self.layout = windows  # the layout of the windows' controls
        self.random = random.Random(seed)
        self.done = collections.Counter()
        self.titles_seen = set()
        self.main = None

    # --- where things are ------------------------------------------------------------------

    def windows(self):
        """The program's visible windows: {id: name}."""
        out = self.x.run("xdotool", "search", "--all", "--onlyvisible", "--pid",
                         str(self.program.pid), "--name", "", check=False) or ""
        found = {}
        for window in out.split():
            name = self.x.run("xdotool", "getwindowname", window)
            if name is not None:
                found[window] = name.strip()
        self.titles_seen.update(found.values())
        return found

    def settings(self):
        """The settings window if it is shown, found by its own title (the window manager
        shows the program's name after it)."""
        out = self.x.run("xdotool", "search", "--all", "--onlyvisible", "--pid",
                         str(self.program.pid), "--name", f"^{self.layout.settings_title}$",
                         check=False)
        return out.split()[0] if out and out.split() else None

    def objects(self):
        """The objects window if it is shown."""
        out = self.x.run("xdotool", "search", "--all", "--onlyvisible", "--pid",
                         str(self.program.pid), "--name", f"^{self.layout.objects_title}$",
                         check=False)
        return out.split()[0] if out and out.split() else None

    def main_client(self):
        """The main window's client area below its menu bar, as (x, y, width, height)."""
        geometry = self.x.geometry(self.main)
        if geometry is None:
            raise Failed(f"the main window is gone ({describe_status(self.program.status())})")
        x, y, w, h = geometry
        return x, y + h - self.layout.main_client_height, w, self.layout.main_client_height

    def point_in(self, origin, area):
        ax, ay, aw, ah = area
        return (origin[0] + ax + self.random.randrange(aw),
                origin[1] + ay + self.random.randrange(ah))

    def note(self, kind, detail=""):
        self.done[kind] += 1
        self.log.write(f"{time.monotonic():.2f} {kind} {detail}\n")

    # --- actions -----------------------------------------------------------------------------

    def known_key(self):
        keys = self.random.choice(KEYS)
        self.x.key(*keys, delay=30)
        self.note("known key", " ".join(keys))

    def random_key(self):
        key = self.random.choice(MODIFIERS) + self.random.choice(RANDOM_KEYS)
        self.x.key(key)
        self.note("random key", key)

    def menu_walk(self):
        menu, items = self.random.choice(list(MENUS.items()))
        steps = [self.random.choice(["Down", "Down", "Down", "Up", "Left", "Right"])
                 for _ in range(self.random.randrange(items + 1))]
        end = self.random.choice(["Return", "Return", "Escape", "space"])
        self.x.key(menu, *steps, end, delay=40)
        self.note("menu item", " ".join([menu, *steps, end]))

    def board_click(self):
        origin = self.main_client()
        x, y = self.point_in(origin, self.layout.board)
        button = self.random.choice([1, 1, 1, 1, 2, 3])
        self.x.click(x, y, button=button, repeat=self.random.choice([1, 1, 1, 2, 3]))
        if button == 3:
            self.x.key("Escape")  # a context menu, if one opened
        self.note("board click", f"{x - origin[0]},{y - origin[1]} button {button}")

    def board_drag(self):
        origin = self.main_client()
        points = [self.point_in(origin, self.layout.board)]
        for _ in range(self.random.randrange(2, 12)):
            px, py = points[-1]
            # Mostly short steps over the board, now and then far outside it.
            reach = self.random.choice([15, 40, 120, 900])
            points.append((min(1023, max(0, px + self.random.randint(-reach, reach))),
                           min(767, max(0, py + self.random.randint(-reach, reach)))))
        self.x.drag(points)
        self.note("board drag", f"{len(points)} points from {points[0]}")

    def control_click(self):
        name, area = self.random.choice(list(self.layout.main_controls.items()))
        x, y = self.point_in(self.main_client()[:2], area)
        self.x.click(x, y, repeat=self.random.choice([1, 1, 2, 3]))
        self.note("control click", name)

    def open_settings(self):
        """The settings window, opened by Tools > Settings when it is hidden. None when it did
        not open, as it may not while a menu or another window has the keyboard: the final
        check finds out whether the program still answers."""
        window = self.settings()
        if window is None:
            self.x.focus(self.main)
            self.x.key("alt+t", "c", delay=60)
            window = self.x.find_window(self.program.pid, self.layout.settings_title, seconds=5)
            self.note("settings opened" if window else "settings did not open")
        return window

    def field_text(self):
        window = self.open_settings()
        geometry = window and self.x.geometry(window)
        if not geometry:
            return
        name, area = self.random.choice(list(self.layout.settings_fields.items()))
        x, y = self.point_in(geometry, area)
        self.x.click(x, y)
        if self.random.random() < 0.7:
            self.x.key("ctrl+a")
        text = self.random.choice(FIELD_TEXTS)
        if self.random.random() < 0.5:
            self.x.set_clipboard(text)
            self.x.key("ctrl+v")
            self.note("field paste", f"{name} {text[:40]!r}")
        else:
            self.x.type(text[:200], delay=5)
            self.note("field typing", f"{name} {text[:40]!r}")
        self.x.key(self.random.choice(["Tab", "Up", "Down", "Prior", "Next", "Return", "F6",
                                       "F5", "F4", "shift+Tab", "Escape"]))

    def settings_click(self):
        window = self.open_settings()
        geometry = window and self.x.geometry(window)
        if not geometry:
            return
        fields = self.layout.settings_fields
        targets = {**self.layout.settings_buttons,
                   **{f"{name} arrows": (x + w - 16, y, 16, h)
                      for name, (x, y, w, h) in fields.items()}}
        name, area = self.random.choice(list(targets.items()))
        x, y = self.point_in(geometry, area)
        self.x.click(x, y, repeat=self.random.choice([1, 1, 4, 12]))
        self.note("settings click", name)

    def settings_window(self):
        window = self.open_settings()
        frame, geometry = window and self.x.frame(window), window and self.x.geometry(window)
        if not frame or not geometry:
            return
        what = self.random.choice(["move", "move", "Escape", "close box", "Return"])
        fx, fy, fw, fh = frame
        title = geometry[1] - fy
        if what == "move":
            to = (self.random.randrange(0, 900), self.random.randrange(0, 700))
            self.x.drag([(fx + fw // 3, fy + title // 2), ((fx + to[0]) // 2, (fy + to[1]) // 2),
                         to])
            self.note("settings moved", f"to {to}")
        elif what == "close box":
            self.click_close_box(window)
            self.note("settings close box")
        else:
            self.x.focus(window)
            self.x.key(what)
            self.note(f"settings {what}")

    def census_page(self):
        """A click on the objects window's tabs or on its 図鑑 page, opened by Tools > Objects
        when it is hidden; a census started is left to run or stopped by a later click."""
        window = self.objects()
        if window is None:
            self.x.focus(self.main)
            self.x.key("alt+t", "o", delay=60)
            window = self.x.find_window(self.program.pid, self.layout.objects_title, seconds=5)
        geometry = window and self.x.geometry(window)
        if not geometry:
            self.note("objects did not open")
            return
        targets = {**{f"{name} tab": area for name, area in self.layout.objects_tabs.items()},
                   **self.layout.census_controls}
        name, area = self.random.choice(list(targets.items()))
        x, y = self.point_in(geometry, area)
        self.x.click(x, y)
        if name == "soups":
            self.x.key("ctrl+a")
            self.x.type(self.random.choice(["300", "10000", "0", "-5", "1000001", "１２"]),
                        delay=5)
            self.x.key("Tab")
        self.note("census click", name)

    def board_paste(self):
        text = self.random.choice(BOARD_TEXTS)
        self.x.set_clipboard(text)
        self.x.focus(self.main)
        self.x.key("ctrl+v")
        self.note("board paste", f"{text[:40]!r}")

    def other_window(self):
        """Clicks and hovers over a window of the program other than the two known ones."""
        others = [w for w in self.windows() if w not in (self.main, self.settings())]
        if not others:
            return
        window = self.random.choice(others)
        geometry = self.x.geometry(window)
        if not geometry:
            return
        x, y = self.point_in(geometry[:2], (0, 0, geometry[2], geometry[3]))
        if self.random.random() < 0.4:
            self.x.move_mouse(x, y)
            self.note("other window hover")
        else:
            self.x.click(x, y)
            self.note("other window click")

    def click_close_box(self, window):
        """Clicks the close box at the right of the window manager's title bar."""
        frame, geometry = self.x.frame(window), self.x.geometry(window)
        if not frame or not geometry:
            return
        fx, fy, fw, _ = frame
        cx, cy, _, _ = geometry
        title, border = cy - fy, cx - fx
        self.x.click(fx + fw - border - title // 2, fy + title // 2)

    ACTIONS = [(known_key, 30), (random_key, 10), (menu_walk, 8), (board_click, 14),
               (board_drag, 8), (control_click, 6), (field_text, 10), (settings_click, 5),
               (settings_window, 5), (board_paste, 3), (other_window, 3), (census_page, 3)]

    def run(self, seconds):
        end, next_check = time.monotonic() + seconds, time.monotonic() + 5
        actions, weights = zip(*self.ACTIONS)
        while time.monotonic() < end:
            action = self.random.choices(actions, weights)[0]
            if action not in (Monkey.field_text, Monkey.settings_click, Monkey.settings_window,
                              Monkey.other_window, Monkey.census_page) and \
                    self.random.random() < 0.7:
                self.x.focus(self.main)
            action(self)
            time.sleep(self.random.choice([0, 0.01, 0.03, 0.1]))
            if time.monotonic() > next_check:
                next_check = time.monotonic() + 5
                if not self.program.alive():
                    raise Failed(f"the program ended during the run, "
                                 f"{describe_status(self.program.status())}")

    # --- the end -----------------------------------------------------------------------------

    def generation(self):
        """The generation count, read by selecting the text of 世代数. The selection is taken
        from the program first, so that an old one is never read; and the box is left first
        (a click beside the board), since a box that keeps the focus does not offer its text
        again once another client has taken the selection."""
        for _ in range(3):
            client = self.main_client()
            margin = self.layout.board_margin
            self.x.click(client[0] + margin[0], client[1] + margin[1])
            self.x.set_selection("primary", "none")
            self.x.click(*self.layout.centre(client, self.layout.main_controls["EditGen"]),
                         repeat=3)
            time.sleep(0.3)
            text = (self.x.selection("primary") or "").strip()
            if text.isdigit():
                return int(text)
            time.sleep(0.5)
        raise Failed(f"the generation count could not be read (selection {text!r})")

    def hide_settings(self):
        """Hides the settings window, which stays above the main window while it is shown."""
        for close in (lambda w: self.x.focus(w) and self.x.key("Escape"), self.click_close_box):
            settings = self.settings()
            if not settings:
                return
            close(settings)
            if self.x.wait_hidden(settings):
                return
        raise Failed("the settings window did not close by Escape or by its close box")

    def still_answers(self):
        self.hide_settings()
        self.x.focus(self.main)
        self.x.key("F4")
        time.sleep(1)
        before = self.generation()
        self.x.focus(self.main)
        self.x.key("F6")
        time.sleep(0.5)
        after = self.generation()
        print(f"answers:  F6 moved the generation count from {before} to {after}")
        if after != before + 1:
            raise Failed(f"F6 moved the generation count from {before} to {after}")

    def close(self):
        self.x.focus(self.main)
        self.click_close_box(self.main)
        status = self.program.wait(60)
        print(f"closed:   by the main window's close box; {describe_status(status)}")
        if status is None:
            raise Failed("the program did not end within 60 s of its close box")
        if status != 0:
            raise Failed(f"the program ended with {describe_status(status)}")


def program_to_run(given):
    if given:
        return pathlib.Path(given).resolve()
    if not (REPO / "build-asan/CMakeCache.txt").is_file():
        subprocess.run(["cmake", "--preset", "asan"], cwd=REPO, check=True)
    subprocess.run(["cmake", "--build", "build-asan", "--target", "trilife", "--parallel", "2"],
                   cwd=REPO, check=True)
    return REPO / "build-asan/app/trilife"


def main():
    sys.stdout.reconfigure(line_buffering=True)
    parser = argparse.ArgumentParser(description="A monkey run of the real window.")
    parser.add_argument("seconds", type=int)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--program", help="the program (default: build-asan/app/trilife)")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    replay = f"tools/monkey.py {args.seconds} --seed {seed}"
    print(f"seed:     {seed} (replay with {replay})")
    install_missing("xvfb", "xdotool", "x11-utils", "xclip", "openbox")
    program_path = program_to_run(args.program)
    out = pathlib.Path(os.environ.get("MONKEY_OUT") or tempfile.mkdtemp(prefix="monkey."))
    out.mkdir(parents=True, exist_ok=True)

    with VirtualDisplay(out, window_manager=True) as display, \
            open(out / "actions.log", "w", encoding="utf-8") as log:
        env = sanitizer_environment(display.environment())
        program = Program(program_path, env, out)
        print(f"program:  {program_path} (pid {program.pid}), on {display.name} with openbox; "
              f"logs in {out}")
        monkey = Monkey(program, Desktop(env, window_manager=True), seed,
                        identity.for_program(program_path)["title"],
                        layout.for_program(program_path), log)
        problem = None
        try:
            monkey.main = monkey.x.find_window(program.pid, monkey.title)
            if not monkey.main:
                raise Failed("the main window did not appear")
            monkey.run(args.seconds)
            print(f"sent:     {sum(monkey.done.values())} actions in {args.seconds} s: " +
                  ", ".join(f"{kind} {count}" for kind, count in sorted(monkey.done.items())))
            print(f"windows:  {', '.join(sorted(monkey.titles_seen))}")
            monkey.still_answers()
            monkey.close()
        except Failed as failure:
            problem = str(failure)
        finally:
            Screen(display.screen_file).save_png(out / "screen-end.png")
            program.kill()
    report = sanitizer_reports(program.stderr_path)
    if report:
        problem = problem or "the sanitizers reported a fault"
        print("\n".join(report))
    if problem:
        print(f"FAIL: {problem}")
        print(f"      seed {seed}; replay with {replay}; last actions in {out / 'actions.log'}:")
        for line in (out / "actions.log").read_text(encoding="utf-8").splitlines()[-10:]:
            print(f"      {line}")
        sys.exit(1)
    print(f"monkey passed (seed {seed})")


if __name__ == "__main__":
    main()
