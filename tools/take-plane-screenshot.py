#!/usr/bin/env python3
"""Takes docs/plane.png with the real program under Xvfb, driven by real key presses: a soup
of one cell in ten and the c/2 spaceship beside it, pasted onto the board as RLE under the rule
0, 1, 2, 3 (which the paste brings into the settings), taken into ツール › 平面 and run 100
generations there, past the board's wall, until the soup has settled and the ship flown off.

    tools/take-plane-screenshot.py [PROGRAM]       (PROGRAM: build/app/trilife)

Needs Xvfb, xdotool and xclip; as root it installs the missing ones.
"""

import pathlib
import random
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "lib"))
import identity  # noqa: E402
from desktop import Desktop  # noqa: E402
from framebuffer import Screen  # noqa: E402
from packages import install_missing  # noqa: E402
from program import Program  # noqa: E402
from xvfb import VirtualDisplay  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parent.parent
SHIP = {(35, 12), (32, 13), (36, 13), (35, 14)}  # flies (2, 0) every 2 generations
GENERATIONS = 100


def board_rle(seed=9):
    """The soup in x 2 … 29, y 6 … 21 and the ship moved to the board's right half."""
    rng = random.Random(seed)
    cells = {(x, y) for x in range(2, 30) for y in range(6, 22) if rng.randrange(10) == 0}
    cells |= {(x + 14, y) for x, y in SHIP}
    rows = []
    for y in range(28):
        rows.append("".join("o" if (x, y) in cells else "b" for x in range(56)).rstrip("b"))
    body = "$".join(rows).rstrip("$") + "!"
    lines = [body[i:i + 70] for i in range(0, len(body), 70)]
    return "x = 56, y = 28, rule = R2,C2,S0,B2,N@055880L\n" + "\n".join(lines) + "\n"


def main():
    program_path = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else REPO / "build/app/trilife")
    title = identity.for_program(program_path)["title"]
    install_missing("xvfb", "xdotool", "x11-utils", "xclip")
    with tempfile.TemporaryDirectory() as folder, \
            VirtualDisplay(folder, screen="1024x768x24") as display:
        program = Program(program_path.resolve(), display.environment(), folder)
        x, screen = Desktop(display.environment()), Screen(display.screen_file)
        try:
            main_window = x.find_window(program.pid, title)
            if not main_window:
                sys.exit("the main window did not appear")
            x.focus(main_window)
            x.set_clipboard(board_rle())
            x.key("ctrl+v")
            time.sleep(0.5)
            x.key("alt+t")
            time.sleep(0.3)
            x.key("p")
            plane = x.find_window(program.pid, "平面", seconds=10)
            if not plane:
                sys.exit("the plane window did not open")
            x.run("xdotool", "windowmove", "--sync", plane, "0", "0")
            x.run("xdotool", "windowsize", "--sync", plane, "1000", "720")
            x.focus(plane)
            # 開始 at the window's 10 generations a second, then 停止.
            x.key("alt+g")
            time.sleep(GENERATIONS / 10)
            x.key("alt+h")
            time.sleep(0.5)
            x.key("alt+a")  # 全体: the soup's remains and the ship, far to the right
            time.sleep(0.5)
            x.move_mouse(1023, 767)
            time.sleep(0.3)
            screen.save_png(REPO / "docs/plane.png", x.geometry(plane))
        finally:
            status = program.terminate(30)
    print(f"wrote docs/plane.png; the program ended with {status}")
    sys.exit(0 if status == 0 else 1)


if __name__ == "__main__":
    main()
