#!/usr/bin/env python3
"""Builds the Debian package from a clean build folder of its own (build-package/) and checks
it: its name and contents, its control fields, the desktop entry and the AppStream metadata it
installs. Run as root, it then installs the package with apt-get (which brings in what it
depends on), starts the installed program on a virtual display, waits for its main window,
ends it, runs a short survey with the installed trilife-survey and removes the package again (unless it was installed before, or --keep is given).

    tools/check-package.py [--keep]

The expected names come from the build's identity.json (cmake/Identity.cmake). Exits non-zero
on any failure. As another user than root it checks all it can and says which steps it skipped.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "lib"))
import identity  # noqa: E402
from desktop import Desktop  # noqa: E402
from packages import install_missing  # noqa: E402
from program import Program, describe_status  # noqa: E402
from xvfb import VirtualDisplay  # noqa: E402

SURVEY = "trilife-survey"  # the rule survey command, installed beside the program
REPO = pathlib.Path(__file__).resolve().parent.parent
BUILD = REPO / "build-package"
DEPENDS_ON = ("fonts-ipafont-gothic", "libqt6widgets6", "libc6")
failures = []


def fail(text):
    print(f"FAIL: {text}", file=sys.stderr)
    failures.append(text)


def step(text):
    print(f"\n== {text}", flush=True)


def output(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def installed(package):
    done = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package], capture_output=True,
                          text=True)
    return done.stdout == "install ok installed"


def build():
    step(f"Build in {BUILD}")
    shutil.rmtree(BUILD, ignore_errors=True)
    subprocess.run(["cmake", "-S", REPO, "-B", BUILD, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DTRILIFE_BUILD_TESTS=OFF", "-DTRILIFE_BUILD_BENCH=OFF",
                    "-DCMAKE_INSTALL_PREFIX=/usr"], check=True)
    subprocess.run(["cmake", "--build", BUILD, "--parallel", "2"], check=True)
    step("Package")
    subprocess.run(["cpack", "-G", "DEB"], cwd=BUILD, check=True)
    me = identity.load(BUILD)
    arch = output("dpkg", "--print-architecture").strip()
    deb = BUILD / f"{me['name']}_{me['version']}_{arch}.deb"
    if not deb.is_file():
        sys.exit(f"FAIL: no package {deb}; the build folder holds {sorted(BUILD.glob('*.deb'))}")
    print(f"package: {deb}")
    return me, arch, deb


def check_contents(me, deb, stage):
    step("Contents")
    app_id, name = me["app_id"], me["name"]
    expected = {f"usr/bin/{name}", f"usr/bin/{SURVEY}", f"usr/share/applications/{app_id}.desktop",
                f"usr/share/doc/{name}/copyright", f"usr/share/metainfo/{app_id}.metainfo.xml",
                f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg"}
    icons = {size: f"usr/share/icons/hicolor/{size}x{size}/apps/{app_id}.png"
             for size in me["icon_sizes"]}
    expected |= set(icons.values())
    listing = subprocess.run(f"dpkg-deb --fsys-tarfile '{deb}' | tar -t", shell=True, check=True,
                             capture_output=True, text=True).stdout
    actual = {entry.removeprefix("./") for entry in listing.split() if not entry.endswith("/")}
    if actual == expected:
        print(f"the program and its data files, nothing else ({len(expected)} files)")
    else:
        fail("the package does not hold exactly the expected files: missing "
             f"{sorted(expected - actual)}, unexpected {sorted(actual - expected)}")
    subprocess.run(["dpkg-deb", "-x", deb, stage], check=True)
    for program in (name, SURVEY):
        kind = output("file", "-b", stage / f"usr/bin/{program}")
        if re.search(r"ELF.*executable", kind):
            print(f"usr/bin/{program}: {','.join(kind.split(',')[:2])}")
        else:
            fail(f"usr/bin/{program} is not an executable: {kind.strip()}")
    for size, icon in icons.items():
        if (stage / icon).is_file():
            kind = output("file", "-b", stage / icon)
            if not kind.startswith(f"PNG image data, {size} x {size},"):
                fail(f"{size}x{size} icon is not a {size} x {size} PNG: {kind.strip()}")


def check_control(me, arch, deb):
    step("Control fields")

    def field(name):
        return output("dpkg-deb", "-f", deb, name).strip()

    depends = field("Depends")
    print(f"Depends: {depends}")
    for needed in DEPENDS_ON:
        if not re.search(rf"(^|, ){re.escape(needed)}( |,|$)", depends):
            fail(f"Depends does not name {needed}")
    for name, want in (("Package", me["name"]), ("Version", me["version"]),
                       ("Architecture", arch), ("Section", "games")):
        if field(name) != want:
            fail(f'{name} is "{field(name)}", not "{want}"')
    for name in ("Maintainer", "Description"):
        if not field(name):
            fail(f"the package has no {name}")


def check_desktop_files(me, stage):
    step("Desktop entry")
    app_id = me["app_id"]
    desktop = stage / f"usr/share/applications/{app_id}.desktop"
    if subprocess.run(["desktop-file-validate", desktop]).returncode == 0:
        print("desktop-file-validate: no errors")
    else:
        fail(f"desktop-file-validate rejects {app_id}.desktop")
    entry = dict(re.findall(r"^([A-Za-z]+)=(.*)$", desktop.read_text(encoding="utf-8"), re.M))
    for key, want in (("Name", me["title"]), ("Exec", me["name"]), ("Icon", app_id)):
        if entry.get(key) != want:
            fail(f'{key} is "{entry.get(key)}", not "{want}"')

    step("AppStream metadata")
    metainfo = stage / f"usr/share/metainfo/{app_id}.metainfo.xml"
    if subprocess.run(["appstreamcli", "validate", "--no-net", metainfo]).returncode == 0:
        print("appstreamcli validate: accepted")
    else:
        fail(f"appstreamcli validate rejects {app_id}.metainfo.xml")
    text = metainfo.read_text(encoding="utf-8")
    for wanted, what in ((f"<id>{app_id}</id>", f"the metadata's id is not {app_id}"),
                         (f'<launchable type="desktop-id">{app_id}.desktop</launchable>',
                          f"the metadata does not launch {app_id}.desktop"),
                         (f'<release version="{me["version"]}"',
                          f"the metadata has no release {me['version']}")):
        if wanted not in text:
            fail(what)


def start_installed(me):
    """Starts the installed program on a virtual display, waits for its window, ends it."""
    step(f"Start /usr/bin/{me['name']} on a virtual display")
    with tempfile.TemporaryDirectory() as folder, \
            VirtualDisplay(folder, screen="1280x1024x24") as display:
        env = display.environment()
        program = Program(f"/usr/bin/{me['name']}", env, folder)
        x = Desktop(env)
        window = x.find_window(program.pid, me["title"])
        if window is None:
            fail(f'no window titled "{me["title"]}" within 30 s '
                 f"({describe_status(program.status())})")
        else:
            geometry = "{2}x{3}+{0}+{1}".format(*x.geometry(window))
            print(f'window {window} appeared: "{me["title"]}", {geometry}')
            time.sleep(1)  # a moment for the first paints, which a broken program would not survive
            if not program.alive():
                fail("the program ended right after showing its window")
        status = program.terminate(10) if program.alive() else program.status()
        print(f"after SIGTERM the program ended with {describe_status(status)}")
        if status != 0:
            fail(f"the program ended with {describe_status(status)}")
        printed = pathlib.Path(program.stderr_path).read_text(errors="replace").strip()
        if printed:
            print("the program printed:\n  " + printed.replace("\n", "\n  "))


def run_installed_survey():
    """A short atlas from the installed survey command: its header and 2,401 rows."""
    step(f"Run /usr/bin/{SURVEY}")
    done = subprocess.run([f"/usr/bin/{SURVEY}", "--boards", "2", "--generations", "20"],
                          capture_output=True, text=True, timeout=120)
    rows = done.stdout.splitlines()
    if done.returncode != 0 or len(rows) != 2402 or not rows[0].startswith("live_lower,"):
        fail(f"{SURVEY} exited {done.returncode} with {len(rows)} lines: {done.stderr.strip()}")
    else:
        print(f"{SURVEY}: the header and {len(rows) - 1} rows, exit 0")


def install_and_start(me, deb, keep):
    step("Install")
    before = installed(me["name"])
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    if subprocess.run(["apt-get", "install", "-y", deb], env=env).returncode != 0:
        fail(f"apt-get install {deb} failed")
        return
    for package in (me["name"], "fonts-ipafont-gothic"):
        if not installed(package):
            fail(f"{package} is not installed after installing the package")
    start_installed(me)
    run_installed_survey()
    if keep or before:
        print(f"\n{me['name']} stays installed")
    else:
        step("Remove")
        if subprocess.run(["apt-get", "remove", "-y", me["name"]], env=env).returncode != 0:
            fail(f"apt-get remove {me['name']} failed")


def main():
    sys.stdout.reconfigure(line_buffering=True)
    if sys.argv[1:] not in ([], ["--keep"]):
        sys.exit(f"usage: {sys.argv[0]} [--keep]")
    is_root = os.geteuid() == 0
    step("Tools")
    tools = ["cmake", "ninja-build", "g++", "qt6-base-dev", "libgl-dev", "dpkg-dev",
             "desktop-file-utils", "appstream", "file"]
    # Without root the install and start steps are skipped, so their tools are not needed.
    install_missing(*tools, *(["xvfb", "xauth", "xdotool", "x11-utils"] if is_root else []))
    print("all there")
    me, arch, deb = build()
    with tempfile.TemporaryDirectory() as stage:
        stage = pathlib.Path(stage)
        check_contents(me, deb, stage)
        check_control(me, arch, deb)
        check_desktop_files(me, stage)
    if is_root:
        install_and_start(me, deb, "--keep" in sys.argv)
    step("Result")
    if not is_root:
        print("skipped: installing the package and starting the installed program (needs root)")
    if failures:
        print(f"{len(failures)} check(s) failed")
        sys.exit(1)
    print(f"package checks passed: {deb}")


if __name__ == "__main__":
    main()
