#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into the folders beside this script.

Each seed is small and made by hand to start the fuzzer at a case worth mutating; the layouts
are the ones the targets' sources describe. Run it again after changing a layout.
"""

import random
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent
TEST_DATA = HERE.parent.parent / "tests" / "data"
INT_MIN = -(2**31)
INT_MAX = 2**31 - 1

INTERIOR = 28 * 28  # cells of one plane's interior
STEP, FILL, CLEAR, DRAW, UNDO, REDO = 0, 1, 2, 3, 4, 5
MAX_OPERATIONS = 8


def write(target, name, data):
    folder = HERE / target
    folder.mkdir(exist_ok=True)
    (folder / name).write_bytes(data)


def spin_text(min_value, text=b"", units=None):
    """minValue, then the text bytes; `units` gives UTF-16 code units instead."""
    if units is not None:
        text = b"".join(struct.pack("<H", unit) for unit in units)
    return struct.pack("<i", min_value) + text


def operation(kind, x=0, y=0):
    # The fuzzer maps x to x % 640 - 20 and y to y % 560 - 20.
    return struct.pack("<BHH", kind, (x + 20) % 640, (y + 20) % 560)


def board(bounds, density, seed, operations, current=None, following=None):
    data = struct.pack("<4iiI", *bounds, density, seed)
    data += bytes([len(operations)])
    padded = operations + [(STEP,)] * (MAX_OPERATIONS - len(operations))
    data += b"".join(operation(*op) for op in padded)
    if current is not None:
        data += bytes(current)
    if following is not None:
        data += bytes(following)
    return data


def main():
    write("fuzz_spin_text", "plain", spin_text(0, b"42"))
    write("fuzz_spin_text", "signed-limits", spin_text(7, b"-2147483648"))
    write("fuzz_spin_text", "just-too-big", spin_text(-3, b"+2147483648"))
    write("fuzz_spin_text", "decimal", spin_text(1, b"1.5"))
    write("fuzz_spin_text", "space", spin_text(100, b" 5"))
    write("fuzz_spin_text", "sign-only", spin_text(INT_MIN, b"-"))
    write("fuzz_spin_text", "empty", spin_text(INT_MAX))
    write("fuzz_spin_text", "leading-zeros", spin_text(2, b"-0000000000002147483647"))
    write("fuzz_spin_text", "arabic-indic", spin_text(5, "\u0663\u0664".encode()))
    write("fuzz_spin_text", "fullwidth", spin_text(5, "\uff11\uff12".encode()))
    write("fuzz_spin_text", "fullwidth-signed", spin_text(5, "\uff0d\uff19\uff10".encode()))
    write("fuzz_spin_text", "fullwidth-point", spin_text(5, "\uff11\uff0e\uff15".encode()))
    write("fuzz_spin_text", "past-32-bits", spin_text(0, b"-99999999999"))
    write("fuzz_spin_text", "past-64-bits", spin_text(0, b"+184467440737095516170"))
    write("fuzz_spin_text", "two-signs", spin_text(4, b"+-5"))
    write("fuzz_spin_text", "byte-order-mark", spin_text(9, "\ufeff12".encode()))
    write("fuzz_spin_text", "lone-surrogate", spin_text(6, units=[0x31, 0xD800, 0x32]))
    write("fuzz_spin_text", "nul", spin_text(6, units=[0x31, 0x0000, 0x32]))

    rng = random.Random(20240601)
    usual = (2, 4, 2, 4)
    # Pixels of the interior near the middle, the corners and the ring.
    middle, near_corner, ring = (300, 260), (31, 31), (5, 15)

    write("fuzz_board", "session",
          board(usual, 2, 1,
                [(FILL,), (STEP,), (STEP,), (DRAW, *middle), (STEP,), (CLEAR,),
                 (DRAW, *near_corner), (DRAW, *ring)]))
    write("fuzz_board", "undo-redo",
          board(usual, 3, 6,
                [(STEP,), (STEP,), (DRAW, *middle), (UNDO,), (UNDO,), (REDO,), (FILL,), (REDO,)]))
    write("fuzz_board", "all-alive",
          board((0, 7, 0, 7), 1, 2, [(FILL,), (STEP,), (STEP,), (STEP,)]))
    write("fuzz_board", "no-density",
          board((INT_MIN, INT_MAX, INT_MIN, INT_MAX), INT_MIN, 3, [(FILL,), (STEP,), (FILL,)]))

    # The four-triangle spaceship of the README flying right under 2, 4, 2, 3: a motion for the
    # fate to follow, then undone and redone.
    ship = [1] * (2 * INTERIOR)
    for x, y in [(35, 12), (32, 13), (36, 13), (35, 14)]:
        up = (x + y) % 2 == 1
        col, row = x // 2 + 1, y + 1
        ship[(INTERIOR if up else 0) + (col - 1) * 28 + (row - 1)] = 10
    write("fuzz_board", "spaceship",
          board((2, 4, 2, 3), 2, 7,
                [(STEP,), (STEP,), (STEP,), (STEP,), (UNDO,), (STEP,), (STEP,), (REDO,)],
                ship, [0] * (2 * INTERIOR)))

    # Every state and a few bytes that are none, in the current and the next interior.
    values = [0, 1, 10, 100, 2, 9, 11, 99, 101, 255]
    current = [rng.choice(values) for _ in range(2 * INTERIOR)]
    following = [rng.randrange(256) for _ in range(2 * INTERIOR)]
    write("fuzz_board", "mixed-garbage",
          board((-1, 154, 3, 5), -7, 4, [(DRAW, *middle), (STEP,), (DRAW, *middle), (STEP,)],
                current, following))

    # The usual states only, drawn and stepped without a fill first.
    usual_states = [rng.choice([1, 1, 1, 10, 100]) for _ in range(2 * INTERIOR)]
    write("fuzz_board", "usual-states",
          board(usual, 3, 5, [(STEP,), (DRAW, 100, 100), (STEP,), (STEP,), (STEP,), (STEP,)],
                usual_states, [0] * (2 * INTERIOR)))

    write("fuzz_hit_test", "interior", struct.pack("<8i", 300, 260, 31, 31, 40, 30, 579, 505))
    write("fuzz_hit_test", "ring-and-outside",
          struct.pack("<8i", 5, 15, 595, 300, -1, -1, 10000, 10000))

    # RLE texts: what we write, what other programs write, and one of each kind of refusal.
    rule = "R2,C2,S2-3,B2-3,N@055880L:P56,28"
    rle = {
        "whole-board": (TEST_DATA / "default-25-start.rle").read_bytes(),
        "ours": b"#CXRLE Pos=-28,-14\n#C trilife, generation 3\nx = 56, y = 28, rule = "
                + rule.encode() + b"\n27$54bo!\n",
        "viewer": b"#CXRLE Pos=-2,-1\nx = 4, y = 3, rule = B2/S23LI:P56,28\nbbo$3bo$b3o!",
        "glider": b"#N Glider\n#C a comment\nx = 3, y = 3, rule = " + rule.encode()
                  + b"\nbo$2bo$3o!\n",
        "xrle": b"#CXRLE Pos=-28,-14 Gen=34\nx = 4, y = 2\nA.A$2.2A!",
        "no-rule-crlf": b"\xef\xbb\xbf\r\nx=5,y=3\r\n5o\r\n$$o3bo",
        "rule-forms": b"x = 2, y = 2, rule = r2 , c0 , m0 , s1,2..3 , b0-2 , n@055880l : p56 , 28\n"
                      b"o$bo!",
        "empty": b"x = 0, y = 0, rule = R2,C2,S,B,N@055880L\n!",
        "other-rule": b"x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!",
        "gapped-counts": b"x = 1, y = 1, rule = R2,C2,S2,4,B3-6,N@055880L\no!",
        "too-large": b"x = 57, y = 29\n57o!",
        "outside": b"#CXRLE Pos=27,0\nx = 2, y = 1\n2o!",
        "counts": b"x = 3, y = 2\n0o99999999999b1000000$4o$$!",
    }
    for name, text in rle.items():
        write("fuzz_rle", name, text)

    codes = {
        "one": b"xs1_1",
        "hexagon": b"xs6_0333",
        "strips": b"xs2_1z2",
        "runs": b"xs2_1yvy01",
        "period-3": b"xp3_3053",
        "period-12": b"xp12_16",
        "spaceship": b"xq2_254",
        "not-least": b"xs1_01",
        "trailing-zero": b"xs1_10",
        "long-period": b"xp1000000_1",
    }
    for name, text in codes.items():
        write("fuzz_object_code", name, text)

    # fuzz_objects: the four bounds as bytes b giving b % 10 - 2, a byte choosing an image,
    # then RLE text.
    def objects(bounds, choice, text):
        return bytes(b + 2 for b in bounds) + bytes([choice]) + text

    whole = (TEST_DATA / "default-25-end.rle").read_bytes()
    seeds = {
        # a still life, a blinker and a lone cell under the default rule
        "still-blinker-dies": objects((2, 4, 2, 4), 5, b"x = 56, y = 28\n6$11b3o$11b3o3$31bobo$32bo9$45bo!"),
        # a spaceship of four under 2,3,2,3, and one of five under 0,1,2,3
        "spaceship": objects((2, 3, 2, 3), 17, b"x = 4, y = 3\nbobo$o$3bo!"),
        "spaceship-five": objects((0, 1, 2, 3), 30, b"x = 4, y = 3\n2b2o$o$bobo!"),
        # two blinkers close enough to act on each other
        "close-pair": objects((2, 4, 2, 4), 0, b"x = 10, y = 2\nbobobobo$2bo3bo!"),
        "births-on-zero": objects((2, 4, 0, 2), 1, b"x = 1, y = 1\no!"),
        "whole-board": objects((0, 1, 2, 6), 9, whole),
    }
    for name, data in seeds.items():
        write("fuzz_objects", name, data)


if __name__ == "__main__":
    main()
