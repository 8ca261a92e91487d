"""The program's identity (name, version, title, application id, icon sizes) for the scripts.

cmake/Identity.cmake is its one home. A configured build holds it as identity.json; without
one, cmake/WriteIdentity.cmake writes the same file into a temporary folder.

As a module:   identity.load(build_dir=None) -> dict
From a shell:  python3 tools/lib/identity.py KEY [BUILD_DIR]   prints one value (a list as
               words), e.g. `python3 tools/lib/identity.py title`
"""

import json
import pathlib
import subprocess
import sys
import tempfile

REPO = pathlib.Path(__file__).resolve().parents[2]


def load(build_dir=None):
    """The identity of the build in build_dir, or of the sources when it has none."""
    if build_dir is not None:
        path = pathlib.Path(build_dir) / "identity.json"
        if path.is_file():
            return json.loads(path.read_text(encoding="utf-8"))
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["cmake", f"-DOUT={folder}", "-P", str(REPO / "cmake/WriteIdentity.cmake")],
                       check=True, stdout=subprocess.DEVNULL)
        return json.loads((pathlib.Path(folder) / "identity.json").read_text(encoding="utf-8"))


def for_program(program):
    """The identity of the build that made program (BUILD/app/NAME), or of the sources."""
    return load(pathlib.Path(program).resolve().parent.parent)


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(f"usage: {argv[0]} KEY [BUILD_DIR]")
    value = load(argv[2] if len(argv) == 3 else None)[argv[1]]
    print(" ".join(map(str, value)) if isinstance(value, list) else value)


if __name__ == "__main__":
    main(sys.argv)
