#!/usr/bin/env bash
# Looks for what would stop the program from building or running on Windows:
#   - POSIX-only headers, calls and paths outside app/ (app/ may use them behind its own
#     preprocessor guards; they are listed there, not counted);
#   - source and build files that are not valid UTF-8;
#   - the MSVC branch of cmake/Warnings.cmake without /utf-8, or a target of ours that does not
#     link project_warnings and so would be compiled without it;
#   - a font list in platform/WindowFont.cpp that does not start with the Windows face name.
# Needs only bash, git (optional), grep, sed and iconv. Exits non-zero on any finding.
#
#   tools/check-portability.sh
set -euo pipefail

cd "$(dirname "$0")/.."

findings=0
finding() {
  echo "FINDING: $*"
  findings=$((findings + 1))
}

# Files of the work tree: tracked and new ones, without what .gitignore leaves out (the build
# directories). Without git, everything outside the build directories.
list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard -- "$@" | tr '\0' '\n' |
      while IFS= read -r file; do
        [ -f "$file" ] && echo "$file"
      done
  else
    find "$@" -path './build*' -prune -o -type f -print 2>/dev/null
  fi
}

# --- POSIX-only code ------------------------------------------------------------------------
posix_headers='#[[:space:]]*include[[:space:]]*<(sys/|arpa/|netinet/|unistd\.h|fcntl\.h|dirent\.h|dlfcn\.h|pthread\.h|pwd\.h|grp\.h|termios\.h|poll\.h|syslog\.h|signal\.h|csignal|spawn\.h|sched\.h|libgen\.h|strings\.h|glob\.h|fnmatch\.h|wordexp\.h|netdb\.h|ifaddrs\.h)'
# Calls of POSIX functions, unqualified or global ("::fork("), but not members ("QThread::sleep(",
# "timer.kill(").
posix_calls='(^|[^:.>_[:alnum:]])(::)?(fork|vfork|execl|execlp|execle|execv|execvp|execve|getpid|getppid|getuid|geteuid|usleep|nanosleep|sleep|kill|sigaction|sigprocmask|sigemptyset|signal|dlopen|dlsym|dlclose|mmap|munmap|pipe|socketpair|popen|pclose|setenv|unsetenv|realpath|readlink|symlink|isatty|fileno|strcasecmp|strncasecmp|gettimeofday|clock_gettime|sysconf|posix_memalign|pthread_[a-z_]+)[[:space:]]*\('
# Names too common to look for unqualified: only the global "::read(" form.
posix_global_calls='(^|[^:_[:alnum:]])::(read|write|open|close|unlink|access|stat|lstat|chdir|getcwd)[[:space:]]*\('
posix_paths='"/(proc|dev|sys|tmp|etc|usr|home|var|run)(/|")'

posix_hits() {
  grep -nE -e "$posix_headers" -e "$posix_calls" -e "$posix_global_calls" -e "$posix_paths" "$@" ||
    true
}

echo "== POSIX-only headers, calls and paths"
mapfile -t portable_sources < <(list_files automaton view platform ui | grep -E '\.(cpp|h|hpp|cc)$')
mapfile -t app_sources < <(list_files app | grep -E '\.(cpp|h|hpp|cc)$')
if [ "${#portable_sources[@]}" -eq 0 ]; then
  finding "no sources found in automaton/ view/ platform/ ui/"
else
  hits=$(posix_hits "${portable_sources[@]}")
  if [ -n "$hits" ]; then
    while IFS= read -r hit; do
      finding "POSIX-only outside app/: $hit"
    done <<<"$hits"
  else
    echo "none in automaton/ view/ platform/ ui/ (${#portable_sources[@]} files)"
  fi
fi
if [ "${#app_sources[@]}" -gt 0 ]; then
  hits=$(posix_hits "${app_sources[@]}")
  if [ -n "$hits" ]; then
    echo "in app/, where they are allowed behind a guard:"
    mapfile -t lines <<<"$hits"
    printf '  %s\n' "${lines[@]}"
  fi
fi

# --- UTF-8 ----------------------------------------------------------------------------------
echo "== UTF-8"
mapfile -t text_files < <(list_files . |
  grep -E '(\.(cpp|h|hpp|cc|cmake|txt|json|md|sh|desktop|xml|svg|in)|/CMakeLists\.txt|/run)$')
bad=0
for file in "${text_files[@]}"; do
  if ! iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1; then
    finding "not valid UTF-8: $file"
    bad=$((bad + 1))
  fi
done
[ "$bad" -eq 0 ] && echo "all ${#text_files[@]} source, build and data files are valid UTF-8"

# --- /utf-8 for MSVC ------------------------------------------------------------------------
echo "== /utf-8 for MSVC"
warnings=cmake/Warnings.cmake
if [ ! -f "$warnings" ]; then
  finding "$warnings is missing"
elif awk '/if\(MSVC\)/ { msvc = 1; next } msvc && /^[[:space:]]*(else|endif)\(/ { msvc = 0 }
    msvc && /\/utf-8/ { found = 1 } END { exit !found }' "$warnings"; then
  echo "$warnings gives MSVC /utf-8 through project_warnings"
else
  finding "the MSVC branch of $warnings does not set /utf-8"
fi
# Every library or program of ours that compiles sources must link project_warnings, or MSVC
# reads its string literals in the local code page.
mapfile -t cmake_files < <(list_files automaton view platform ui app tests bench |
  grep -E '(^|/)CMakeLists\.txt$')
all_cmake=$(cat "${cmake_files[@]}" | sed 's/#.*//' | tr '\n' ' ')
targets=$(grep -oE 'add_(library|executable)\([[:space:]]*[A-Za-z0-9_]+([[:space:]]+[A-Z_]+)*' \
  <<<"$all_cmake" | grep -vE '[[:space:]](INTERFACE|IMPORTED|ALIAS)' |
  sed -E 's/add_(library|executable)\([[:space:]]*([A-Za-z0-9_]+).*/\2/' || true)
unlinked=0
for target in $targets; do
  if ! grep -qE "target_link_libraries\([[:space:]]*${target}[[:space:]][^)]*project_warnings" \
    <<<"$all_cmake"; then
    finding "target $target does not link project_warnings (no /utf-8 for MSVC)"
    unlinked=$((unlinked + 1))
  fi
done
[ "$unlinked" -eq 0 ] && echo "every target ($(wc -w <<<"$targets")) links project_warnings"

# --- Font -----------------------------------------------------------------------------------
echo "== Font fallback list"
font_file=platform/WindowFont.cpp
first=$(tr '\n' ' ' <"$font_file" 2>/dev/null |
  sed -n 's/.*setFamilies[^"]*"\([^"]*\)".*/\1/p' || true)
case "$first" in
  "ＭＳ Ｐゴシック" | "MS PGothic")
    echo "$font_file asks for \"$first\" first, the Windows face name"
    ;;
  "")
    finding "no setFamilies list found in $font_file"
    ;;
  *)
    finding "$font_file asks for \"$first\" first, not the Windows face name"
    ;;
esac

echo
if [ "$findings" -gt 0 ]; then
  echo "$findings finding(s)"
  exit 1
fi
echo "no findings"
