#!/usr/bin/env python3
"""Takes the README's pictures with the real program under Xvfb, driven by real key presses:
  docs/screenshot.png  the main window after a few hundred generations
  docs/settings.png    both windows, with births switched off by an empty-cell lower bound of 7
  docs/fate.png        the main window running a board whose cycle has been found, under the
                       rule 2, 6, 2, 5 (most random boards fall into a cycle of 4 within 50
                       generations there)
  docs/atlas.png       the rule atlas of the default survey

    tools/take-screenshots.py [PROGRAM]       (PROGRAM: build/app/trilife)

The board is random at every start, so the pictures differ at every run: commit them when
the windows changed. Needs Xvfb and xdotool; as root it installs the missing ones.
"""

import pathlib
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "lib"))
import identity  # noqa: E402
from desktop import Desktop  # noqa: E402
from framebuffer import Screen  # noqa: E402
import layout  # noqa: E402
from packages import install_missing  # noqa: E402
from program import Program  # noqa: E402
from xvfb import VirtualDisplay  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parent.parent


def union(first, second):
    left, top = min(first[0], second[0]), min(first[1], second[1])
    right = max(first[0] + first[2], second[0] + second[2])
    bottom = max(first[1] + first[3], second[1] + second[3])
    return left, top, right - left, bottom - top


def main():
    sys.stdout.reconfigure(line_buffering=True)
    program_path = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else REPO / "build/app/trilife")
    title = identity.for_program(program_path)["title"]
    windows = layout.for_program(program_path)
    install_missing("xvfb", "xdotool", "x11-utils")
    with tempfile.TemporaryDirectory() as folder, VirtualDisplay(folder) as display:
        program = Program(program_path.resolve(), display.environment(), folder)
        x, screen = Desktop(display.environment()), Screen(display.screen_file)
        try:
            main_window = x.find_window(program.pid, title)
            if not main_window:
                sys.exit("the main window did not appear")
            x.focus(main_window)
            # Three hundred single steps, then running at the default period for a moment.
            x.key(*["F6"] * 300, delay=5)
            x.key("F5")
            time.sleep(1)
            main_area = x.geometry(main_window)
            screen.save_png(REPO / "docs/screenshot.png", main_area)

            x.key("alt+t")
            time.sleep(0.3)
            x.key("c")
            settings = x.find_window(program.pid, windows.settings_title, seconds=10)
            if not settings:
                sys.exit("the settings window did not open")
            x.focus(settings)
            x.key("Tab", "Tab", "ctrl+a", "7")
            time.sleep(1.5)
            screen.save_png(REPO / "docs/settings.png", union(main_area, x.geometry(settings)))

            # From the third field back to the second: the rule 2, 6, 2, 5, then a new board
            # run into its cycle.
            x.key("shift+Tab", "ctrl+a", "6", "Tab", "ctrl+a", "2", "Tab", "ctrl+a", "5", "Escape")
            x.focus(main_window)
            x.key("Return")
            x.key(*["F6"] * 150, delay=5)
            x.key("F5")
            time.sleep(1)
            screen.save_png(REPO / "docs/fate.png", main_area)

            x.key("F4", "alt+t")
            time.sleep(0.3)
            x.key("m")
            atlas = x.find_window(program.pid, windows.atlas_title, seconds=10)
            if not atlas:
                sys.exit("the rule atlas did not open")
            time.sleep(5)  # the default survey takes about a second on two cores
            screen.save_png(REPO / "docs/atlas.png", x.geometry(atlas))
        finally:
            status = program.terminate(30)
    print(f"wrote docs/screenshot.png, settings.png, fate.png and atlas.png; the program ended "
          f"with {status}")
    sys.exit(0 if status == 0 else 1)


if __name__ == "__main__":
    main()
