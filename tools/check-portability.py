#!/usr/bin/env python3
"""Looks for what would stop the program from building or running on Windows:
  - POSIX-only headers, calls and paths outside app/ (app/ may use them behind its own
    preprocessor guards; they are listed there, not counted);
  - source and build files that are not valid UTF-8;
  - the MSVC branch of cmake/Warnings.cmake without /utf-8, or a target of ours that does not
    link project_warnings and so would be compiled without it;
  - a font list in platform/WindowFont.cpp that does not start with the Windows face name.
Exits non-zero on any finding.

    tools/check-portability.py
"""

import pathlib
import re
import subprocess
import sys

REPO = pathlib.Path(__file__).resolve().parent.parent
PORTABLE = ("automaton", "view", "platform", "ui", "survey")
# Where system calls are allowed, each behind a guard: the start-up's signal handling, and the
# survey command asking whether stderr is a terminal and catching the census's stop signals.
GUARDED = ("app", "survey/Console.cpp")
SOURCE = re.compile(r"\.(cpp|h|hpp|cc)$")
TEXT = re.compile(r"(\.(cpp|h|hpp|cc|cmake|txt|json|md|sh|py|desktop|xml|svg|in)|/CMakeLists\.txt"
                  r"|/run)$")
POSIX_HEADERS = (r"#\s*include\s*<(sys/|arpa/|netinet/|unistd\.h|fcntl\.h|dirent\.h|dlfcn\.h|"
                 r"pthread\.h|pwd\.h|grp\.h|termios\.h|poll\.h|syslog\.h|signal\.h|csignal|"
                 r"spawn\.h|sched\.h|libgen\.h|strings\.h|glob\.h|fnmatch\.h|wordexp\.h|netdb\.h|"
                 r"ifaddrs\.h)")
# Calls of POSIX functions, unqualified or global ("::fork("), but not members
# ("QThread::sleep(", "timer.kill(").
POSIX_CALLS = (r"(^|[^:.>\w])(::)?(fork|vfork|execl|execlp|execle|execv|execvp|execve|getpid|"
               r"getppid|getuid|geteuid|usleep|nanosleep|sleep|kill|sigaction|sigprocmask|"
               r"sigemptyset|signal|dlopen|dlsym|dlclose|mmap|munmap|pipe|socketpair|popen|pclose|"
               r"setenv|unsetenv|realpath|readlink|symlink|isatty|fileno|strcasecmp|strncasecmp|"
               r"gettimeofday|clock_gettime|sysconf|posix_memalign|pthread_[a-z_]+)\s*\(")
# Names too common to look for unqualified: only the global "::read(" form.
POSIX_GLOBAL_CALLS = (r"(^|[^:\w])::(read|write|open|close|unlink|access|stat|lstat|chdir|"
                      r"getcwd)\s*\(")
POSIX_PATHS = r'"/(proc|dev|sys|tmp|etc|usr|home|var|run)(/|")'
POSIX = re.compile("|".join((POSIX_HEADERS, POSIX_CALLS, POSIX_GLOBAL_CALLS, POSIX_PATHS)))
WINDOWS_FONT_NAMES = ("ＭＳ Ｐゴシック", "MS PGothic")

findings = []


def finding(text):
    print(f"FINDING: {text}")
    findings.append(text)


def files(*folders):
    """Tracked and new files of the work tree, without what .gitignore leaves out (the build
    folders); without git, everything outside the build folders."""
    try:
        listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others",
                                 "--exclude-standard", "--", *folders], cwd=REPO, check=True,
                                capture_output=True).stdout.decode().split("\0")
        paths = [REPO / name for name in listed if name]
    except (OSError, subprocess.CalledProcessError):
        paths = [path for folder in folders for path in (REPO / folder).rglob("*")
                 if not path.relative_to(REPO).parts[0].startswith("build")]
    return sorted(path for path in paths if path.is_file())


def posix_hits(paths):
    return [f"{path.relative_to(REPO)}:{number}:{line.strip()}" for path in paths
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1)
            if POSIX.search(line)]


def check_posix():
    print("== POSIX-only headers, calls and paths")
    guarded = [path for path in files(*GUARDED) if SOURCE.search(path.name)]
    portable = [path for path in files(*PORTABLE) if SOURCE.search(path.name) and
                path not in guarded]
    if not portable:
        finding(f"no sources found in {' '.join(PORTABLE)}")
    elif hits := posix_hits(portable):
        for hit in hits:
            finding(f"POSIX-only outside the guarded places: {hit}")
    else:
        print(f"none in {'/ '.join(PORTABLE)}/ ({len(portable)} files)")
    if hits := posix_hits(guarded):
        print(f"in {', '.join(GUARDED)}, where they are allowed behind a guard:")
        print("\n".join(f"  {hit}" for hit in hits))


def check_utf8():
    print("== UTF-8")
    text_files = [path for path in files(".") if TEXT.search(str(path))]
    bad = 0
    for path in text_files:
        try:
            path.read_bytes().decode("utf-8")
        except UnicodeDecodeError:
            finding(f"not valid UTF-8: {path.relative_to(REPO)}")
            bad += 1
    if not bad:
        print(f"all {len(text_files)} source, build and data files are valid UTF-8")


def check_msvc_utf8():
    print("== /utf-8 for MSVC")
    warnings = REPO / "cmake/Warnings.cmake"
    if not warnings.is_file():
        finding("cmake/Warnings.cmake is missing")
    else:
        branch = re.search(r"if\(MSVC\)(.*?)^\s*(else|endif)\(", warnings.read_text(), re.S | re.M)
        if branch and "/utf-8" in branch.group(1):
            print("cmake/Warnings.cmake gives MSVC /utf-8 through project_warnings")
        else:
            finding("the MSVC branch of cmake/Warnings.cmake does not set /utf-8")
    # Every library or program of ours that compiles sources must link project_warnings, or
    # MSVC reads its string literals in the local code page.
    cmake = " ".join(re.sub(r"#.*", "", path.read_text()) for path in
                     files("automaton", "view", "platform", "ui", "app", "survey", "tests", "bench")
                     if path.name == "CMakeLists.txt")
    targets = [match.group(2) for match in
               re.finditer(r"add_(library|executable)\(\s*(\w+)((\s+[A-Z_]+)*)", cmake)
               if not re.search(r"\b(INTERFACE|IMPORTED|ALIAS)\b", match.group(3))]
    unlinked = [target for target in targets if not re.search(
        rf"target_link_libraries\(\s*{target}\s[^)]*project_warnings", cmake)]
    for target in unlinked:
        finding(f"target {target} does not link project_warnings (no /utf-8 for MSVC)")
    if not unlinked:
        print(f"every target ({len(targets)}) links project_warnings")


def check_font():
    print("== Font fallback list")
    font_file = REPO / "platform/WindowFont.cpp"
    text = font_file.read_text(encoding="utf-8") if font_file.is_file() else ""
    first = re.search(r'setFamilies[^"]*"([^"]*)"', text)
    if not first:
        finding("no setFamilies list found in platform/WindowFont.cpp")
    elif first.group(1) in WINDOWS_FONT_NAMES:
        print(f'platform/WindowFont.cpp asks for "{first.group(1)}" first, the Windows face name')
    else:
        finding(f'platform/WindowFont.cpp asks for "{first.group(1)}" first, not the Windows '
                "face name")


def main():
    check_posix()
    check_utf8()
    check_msvc_utf8()
    check_font()
    print()
    if findings:
        print(f"{len(findings)} finding(s)")
        sys.exit(1)
    print("no findings")


if __name__ == "__main__":
    main()
