"""Compiles the windows for Windows without linking: every source built only with the GUI
(platform/, view/, ui/, app/ and the tools on them; not the tests' nor the benchmarks') and
every moc file, as compile_commands.json of a Linux build gives them, with the MinGW-w64 compiler, Qt's win32-g++ mkspec in place of linux-g++,
-fsyntax-only, and otherwise the same flags, warnings as errors. A POSIX call or a Linux
header in a window then fails here, as it fails the cross-build of the core.

    python3 tools/lib/mingw_syntax.py BUILD_DIR [COMPILER]   (x86_64-w64-mingw32-g++-posix)
    python3 tools/lib/mingw_syntax.py --autogen BUILD_DIR    the targets that make the moc files

BUILD_DIR must be configured with the GUI and have run those targets.
"""

import concurrent.futures
import json
import os
import re
import pathlib
import shlex
import subprocess
import sys

# The part without Qt, which the cross-build compiles and links, and what is not the program.
NOT_THE_WINDOWS = ("automaton", "survey", "tests", "bench", "fuzz", "googletest")
LINUX_MKSPEC = "mkspecs/linux-g++"
WINDOWS_MKSPEC = "mkspecs/win32-g++"


def windows_command(entry, compiler):
    """The entry's command for MinGW-w64: no object written, no -fPIC (all Windows code is
    position independent, and GCC warns of it)."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    command = [compiler]
    skip = False
    for word in words[1:]:
        if skip:
            skip = False
            continue
        if word == "-o":
            skip = True
            continue
        if word in ("-c", "-fPIC"):
            continue
        command.append(word.replace(LINUX_MKSPEC, WINDOWS_MKSPEC))
    return command + ["-fsyntax-only", "-Werror"]


def gui_entries(build_dir, repo):
    entries = json.loads((build_dir / "compile_commands.json").read_text(encoding="utf-8"))
    chosen = []
    for entry in entries:
        source = pathlib.Path(entry["file"]).resolve()
        try:
            inside = source.relative_to(build_dir)
        except ValueError:
            inside = source.relative_to(repo)
        if inside.parts[0] not in NOT_THE_WINDOWS:
            chosen.append(entry)
    return chosen


def autogen_targets(entries):
    """The *_autogen targets whose moc files the entries compile."""
    found = (re.search(r"/([^/]+_autogen)/mocs_compilation\.cpp$", e["file"]) for e in entries)
    return sorted({match.group(1) for match in found if match})


def main(argv):
    repo = pathlib.Path(__file__).resolve().parents[2]
    if len(argv) == 3 and argv[1] == "--autogen":
        print("\n".join(autogen_targets(gui_entries(pathlib.Path(argv[2]).resolve(), repo))))
        return 0
    if len(argv) not in (2, 3):
        sys.exit(f"usage: {argv[0]} [--autogen] BUILD_DIR [COMPILER]")
    build_dir = pathlib.Path(argv[1]).resolve()
    compiler = argv[2] if len(argv) == 3 else "x86_64-w64-mingw32-g++-posix"
    entries = gui_entries(build_dir, repo)
    if not entries:
        sys.exit(f"no GUI sources in {build_dir}/compile_commands.json: configure it with the GUI")
    missing = [e["file"] for e in entries if not pathlib.Path(e["file"]).is_file()]
    if missing:
        sys.exit(f"not generated yet (build the *_autogen targets): {missing[0]}")

    def compile_one(entry):
        run = subprocess.run(windows_command(entry, compiler), cwd=entry["directory"],
                             capture_output=True, text=True)
        return entry["file"], run.returncode, run.stderr

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        for source, code, errors in pool.map(compile_one, entries):
            name = os.path.relpath(source, repo)
            if code != 0 or errors.strip():
                failed += 1
                print(f"FAIL {name}\n{errors}", end="" if errors.endswith("\n") else "\n")
            else:
                print(f"ok   {name}")
    print(f"{len(entries) - failed} of {len(entries)} translation units compile for Windows")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
