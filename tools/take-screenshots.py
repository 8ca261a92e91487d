#!/usr/bin/env python3
"""Takes the README's pictures with the real program under Xvfb, driven by real key presses:
  docs/screenshot.png  the main window after a few hundred generations
  docs/settings.png    both windows, with births switched off by an empty-cell lower bound of 7
  docs/fate.png        the main window running a board whose cycle has been found, under the
                       rule 2, 6, 2, 5 (most random boards fall into a cycle of 4 within 50
                       generations there)
  docs/atlas.png       the rule atlas of the default survey
  docs/objects.png     the objects window beside a board of still lifes, oscillators and a
                       spaceship (tests/data/objects-0-1-2-3.rle, pasted), the spaceship's
                       row hovered so that the board outlines it; on a wider screen
  docs/census.png      the objects window's 図鑑 page after a census of 10,000 soups of the
                       rule 3, 4, 2, 3, filled at one in 10 (at one in 2 every soup explodes)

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
    objects_status = take_objects(program_path, title, windows)
    census_status = take_census(program_path, title, windows)
    print(f"wrote docs/screenshot.png, settings.png, fate.png, atlas.png, objects.png and "
          f"census.png; the program ended with {status}, {objects_status} and {census_status}")
    sys.exit(0 if status == objects_status == census_status == 0 else 1)


def last_object_row(windows):
    """In the objects window, the kind column of the seventh row, the last of the objects of
    tests/data/objects-0-1-2-3.rle: under the list's header of about 24 px, rows 44 high."""
    left, top, _, _ = windows.objects_controls["list"]
    return left + 92, top + 24 + 6 * 44, 76, 44


def take_objects(program_path, title, windows):
    """docs/objects.png, on a screen wide enough for both windows side by side."""
    board = (REPO / "tests/data/objects-0-1-2-3.rle").read_text()
    with tempfile.TemporaryDirectory() as folder, \
            VirtualDisplay(folder, screen="1280x800x24") as display:
        program = Program(program_path.resolve(), display.environment(), folder)
        x, screen = Desktop(display.environment()), Screen(display.screen_file)
        try:
            main_window = x.find_window(program.pid, title)
            if not main_window:
                sys.exit("the main window did not appear")
            x.run("xdotool", "windowmove", "--sync", main_window, "0", "0")
            x.focus(main_window)
            x.set_clipboard(board)
            x.key("ctrl+v")
            time.sleep(0.5)
            x.key("alt+t")
            time.sleep(0.3)
            x.key("o")
            objects = x.find_window(program.pid, windows.objects_title, seconds=10)
            if not objects:
                sys.exit("the objects window did not open")
            main_area = x.geometry(main_window)
            x.run("xdotool", "windowmove", "--sync", objects, str(main_area[2] + 8), "0")
            time.sleep(1)
            objects_area = x.geometry(objects)
            # The last row is the spaceship's: kinds are listed in that order.
            x.move_mouse(*layout.Layout.centre(objects_area, last_object_row(windows)))
            time.sleep(0.3)  # before its tooltip comes
            screen.save_png(REPO / "docs/objects.png", union(main_area, objects_area))
        finally:
            status = program.terminate(30)
    return status


# The census of the picture: the rule and fill typed into the settings window, field by field
# from the first, and how long its 10,000 soups may take on two cores shared with other work.
CENSUS_FIELDS = ["3", "4", "2", "3", "10"]
CENSUS_SECONDS = 90


def take_census(program_path, title, windows):
    """docs/census.png: the 図鑑 page once its census has finished."""
    with tempfile.TemporaryDirectory() as folder, \
            VirtualDisplay(folder, screen="1280x800x24") as display:
        program = Program(program_path.resolve(), display.environment(), folder)
        x, screen = Desktop(display.environment()), Screen(display.screen_file)
        try:
            main_window = x.find_window(program.pid, title)
            if not main_window:
                sys.exit("the main window did not appear")
            x.focus(main_window)
            x.key("alt+t")
            time.sleep(0.3)
            x.key("c")
            settings = x.find_window(program.pid, windows.settings_title, seconds=10)
            if not settings:
                sys.exit("the settings window did not open")
            x.focus(settings)
            for field, value in enumerate(CENSUS_FIELDS):
                x.key(*(["Tab"] if field else []), "ctrl+a", *value)
            x.key("Tab", "Escape")
            x.focus(main_window)
            x.key("alt+t")
            time.sleep(0.3)
            x.key("o")
            objects = x.find_window(program.pid, windows.objects_title, seconds=10)
            if not objects:
                sys.exit("the objects window did not open")
            x.run("xdotool", "windowmove", "--sync", objects, "0", "0")
            time.sleep(0.5)
            origin = x.geometry(objects)
            x.click(*layout.Layout.centre(origin, windows.objects_tabs["census"]))
            time.sleep(0.5)
            origin = x.geometry(objects)  # wider now, and kept on the screen
            x.click(*layout.Layout.centre(origin, windows.census_controls["start"]))
            # The census is done when its progress bar has stood still for a few seconds.
            bar = windows.census_controls["progress"]
            area = (origin[0] + bar[0], origin[1] + bar[1], bar[2], bar[3])
            end = time.monotonic() + CENSUS_SECONDS
            last, still = None, 0
            while time.monotonic() < end and still < 3:
                time.sleep(1)
                now = b"".join(screen.rows(area))
                still = still + 1 if now == last else 0
                last = now
            x.move_mouse(0, 799)  # no tooltip, no hovered button
            time.sleep(0.5)
            screen.save_png(REPO / "docs/census.png", x.geometry(objects))
        finally:
            status = program.terminate(30)
    return status


if __name__ == "__main__":
    main()
