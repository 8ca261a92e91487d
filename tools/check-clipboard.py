#!/usr/bin/env python3
"""Checks the board's way to and from the clipboard in the real window under Xvfb, with real
keys and the X clipboard as another program sees it:
  1. Ctrl+C, and the clipboard read with xclip holds the board as RLE with the rule;
  2. Create (Enter) changes the board, and Ctrl+C shows another board;
  3. the first text put back on the clipboard with xclip, Ctrl+V, and Ctrl+C again gives the
     first board's cells, and the rule, exactly;
  4. a text that is no RLE, pasted, opens one box titled 貼り付け and changes nothing.

    tools/check-clipboard.py [PROGRAM]        (PROGRAM: build/app/trilife)

Exits 1 when a step does not hold, or a sanitizer build reports anything. Needs Xvfb, xdotool and xclip; as root it installs the
missing ones.
"""

import pathlib
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "lib"))
import identity  # noqa: E402
from desktop import Desktop  # noqa: E402
from packages import install_missing  # noqa: E402
from program import (Program, is_sanitizer_build, sanitizer_environment,  # noqa: E402
                     sanitizer_reports)
from xvfb import VirtualDisplay  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parent.parent


def cells(text):
    """The RLE text without its comment lines: the header and the runs."""
    return "\n".join(line for line in (text or "").splitlines() if not line.startswith("#"))


def main():
    sys.stdout.reconfigure(line_buffering=True)
    program_path = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else REPO / "build/app/trilife")
    title = identity.for_program(program_path)["title"]
    install_missing("xvfb", "xdotool", "xclip")
    failures = []

    def check(ok, what):
        print(("ok:     " if ok else "FAILED: ") + what)
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as folder, VirtualDisplay(folder) as display:
        env = display.environment()
        if is_sanitizer_build(program_path):
            env = sanitizer_environment(env)
        program = Program(program_path.resolve(), env, folder)
        x = Desktop(display.environment())
        try:
            main_window = x.find_window(program.pid, title)
            if not main_window:
                sys.exit("the main window did not appear")
            x.focus(main_window)

            def copy():
                x.key("ctrl+c")
                time.sleep(0.3)
                return x.selection("clipboard")

            first = copy()
            check(first is not None and "x = 56, y = 28, rule = R2,C2,S2-3,B2-3,N@055880L:P56,28"
                  in first, "Ctrl+C puts the board and the rule on the clipboard")
            x.key("Return")
            time.sleep(0.3)
            second = copy()
            check(cells(second) != cells(first), "after Create the copied board is another")

            x.set_clipboard(first)
            x.key("ctrl+v")
            time.sleep(0.3)
            check(cells(copy()) == cells(first), "the first board pasted back copies the same")

            x.set_clipboard("hello, no board here")
            x.key("ctrl+v")
            box = x.find_window(program.pid, "貼り付け", seconds=10)
            check(box is not None, "a refused paste shows its box")
            if box:
                x.focus(box)
                x.key("Return")
                x.wait_hidden(box)
                x.focus(main_window)
            check(cells(copy()) == cells(first), "the refused paste changed nothing")
        finally:
            status = program.terminate(30)
        report = sanitizer_reports(program.stderr_path)
        check(not report, "no sanitizer report" + "".join(f"\n  {line}" for line in report))
    check(status == 0, f"the program ended with exit status 0 ({status})")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
