#!/usr/bin/env python3
"""Checks that every include of our own points down the house, never up:
  - within automaton/, a room includes only itself and the rooms below it, in the order of
    ROOMS (kernels lowest, session highest), and every source sits in a room;
  - automaton/ includes no Qt, and no other folder of ours;
  - each other folder includes only the folders that FOLDERS lets it.
Exits 1 with one line per finding, naming the file, the line and the include.

    tools/check-layering.py [TREE]      the tree to check, by default this checkout
    tools/check-layering.py --self-test a made-up tree with one include of each wrong kind
                                        must fail with each found, and its clean copy pass
"""

import pathlib
import re
import sys
import tempfile

# Lowest first: a room may include only the rooms before it and itself.
ROOMS = ("kernels", "board", "grid", "rle", "history", "survey", "objects", "census", "search",
         "session")
# What each folder of ours may include besides itself; cmake/ holds the generated identity.
FOLDERS = {
    "automaton": set(),
    "platform": {"cmake"},
    "view": {"automaton", "platform"},
    "ui": {"automaton", "platform", "view", "cmake"},
    "app": {"automaton", "platform", "view", "ui", "cmake"},
    "survey": {"automaton", "cmake"},
}
SOURCE = re.compile(r"\.(cpp|h|inc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT = re.compile(r"^Q[A-Za-z]*(/|$)|^Qt[A-Z]")


def findings(tree: pathlib.Path):
    for folder, allowed in FOLDERS.items():
        root = tree / folder
        if not root.is_dir():
            continue
        for path in sorted(p for p in root.rglob("*") if SOURCE.search(p.name)):
            rel = path.relative_to(tree).as_posix()
            parts = rel.split("/")
            room = parts[1] if folder == "automaton" and len(parts) > 2 else None
            if folder == "automaton" and room not in ROOMS:
                yield f"{rel}: not in a room of automaton/ ({', '.join(ROOMS)})"
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, name = match.groups()
                where = f"{rel}:{number}: {kind}{name}{'>' if kind == '<' else kind}"
                if kind == "<":
                    if folder == "automaton" and QT.match(name):
                        yield f"{where}: automaton/ includes no Qt"
                    continue
                top = name.split("/")[0]
                if top not in FOLDERS and top != "cmake":
                    continue  # a header beside the file, or of the tests
                if top != folder and top not in allowed:
                    yield f"{where}: {folder}/ may not include {top}/"
                    continue
                if folder == "automaton":
                    target = name.split("/")
                    if len(target) < 3 or target[1] not in ROOMS:
                        yield f"{where}: includes a header outside the rooms"
                    elif ROOMS.index(target[1]) > ROOMS.index(room):
                        yield f"{where}: {room}/ may not include {target[1]}/, a room above it"


def self_test() -> int:
    clean = {
        "automaton/board/Board.h": '#include "automaton/kernels/CountRule.h"\n',
        "automaton/kernels/CountRule.h": "#include <cstdint>\n",
        "view/View.h": '#include "automaton/board/Board.h"\n#include "platform/Canvas.h"\n',
    }
    wrong = {
        "automaton/kernels/Up.h": '#include "automaton/board/Board.h"\n',
        "automaton/board/Qt.h": "#include <QString>\n",
        "automaton/Loose.h": "#include <vector>\n",
        "view/Window.h": '#include "ui/Daruzive.h"\n',
    }
    with tempfile.TemporaryDirectory() as scratch:
        tree = pathlib.Path(scratch)
        for name, text in clean.items():
            (tree / name).parent.mkdir(parents=True, exist_ok=True)
            (tree / name).write_text(text, encoding="utf-8")
        if list(findings(tree)):
            print("self-test: the clean tree has findings", file=sys.stderr)
            return 1
        for name, text in wrong.items():
            (tree / name).parent.mkdir(parents=True, exist_ok=True)
            (tree / name).write_text(text, encoding="utf-8")
        found = list(findings(tree))
    missed = [name for name in wrong if not any(line.startswith(name) for line in found)]
    for name in missed:
        print(f"self-test: {name} was not reported", file=sys.stderr)
    if len(found) != len(wrong):
        print(f"self-test: {len(found)} findings for {len(wrong)} wrong files", file=sys.stderr)
        return 1
    return 1 if missed else 0


def main() -> int:
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    tree = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve(
    ).parent.parent
    found = list(findings(tree))
    for line in found:
        print(line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
