#!/usr/bin/env bash
# Builds the Debian package from a clean build directory of its own and checks it: its name and
# contents, its dependencies, the desktop entry and the AppStream metadata it installs. Run as
# root, it then installs the package with apt-get (which brings in what it depends on), starts
# /usr/bin/trilife on a virtual X display, waits for the main window, closes the program and
# removes the package again (unless it was installed before, or --keep is given).
#
#   tools/check-package.sh [--keep]
#
# Exits non-zero on any failure. As another user than root it checks all it can and says which
# steps it skipped; missing tools are then listed with the apt-get line that installs them.
set -euo pipefail

readonly title="ライフゲーム"
readonly app_id="io.github.trilife.TriLife"
readonly window_timeout=30

# Runs on the virtual display that xvfb-run opened: starts the installed program, waits for its
# main window and ends it.
if [ "${1:-}" = "--window-check" ]; then
  log=$2
  runtime_dir=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime_dir env -u QT_QPA_PLATFORM /usr/bin/trilife >"$log" 2>&1 &
  pid=$!
  status=0
  window=""
  running=true
  for _ in $(seq $((window_timeout * 5))); do
    if window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) &&
      [ -n "$window" ]; then
      break
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      running=false
      break
    fi
    sleep 0.2
  done
  if [ -n "$window" ]; then
    echo "window $window appeared: \"$(xdotool getwindowname "$window")\", $(xwininfo -id "$window" |
      sed -n 's/^ *-geometry //p')"
    # A moment for the first paints, which a broken program would not survive.
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "FAIL: the program ended right after showing its window" >&2
      running=false
      status=1
    fi
  elif ! $running; then
    echo "FAIL: the program ended before it showed a window titled \"$title\"" >&2
    status=1
  else
    echo "FAIL: no window titled \"$title\" within $window_timeout s" >&2
    status=1
  fi
  if $running; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
      echo "FAIL: the program did not end within 10 s of SIGTERM" >&2
      kill -KILL "$pid" 2>/dev/null || true
      status=1
    fi
  fi
  exit_status=0
  wait "$pid" 2>/dev/null || exit_status=$?
  if $running; then
    # 143 is an end by SIGTERM itself; anything else above 128 is a crash on the way out.
    case "$exit_status" in
      0 | 143) echo "closed the program with SIGTERM; it ended with status $exit_status" ;;
      *)
        echo "FAIL: after SIGTERM the program ended with status $exit_status" >&2
        status=1
        ;;
    esac
  else
    echo "the program had ended with status $exit_status" >&2
  fi
  rm -rf "$runtime_dir"
  exit "$status"
fi

keep=false
case "${1:-}" in
  "") ;;
  --keep) keep=true ;;
  *)
    echo "usage: $0 [--keep]" >&2
    exit 2
    ;;
esac

cd "$(dirname "$0")/.."
source_dir=$PWD
# shellcheck source=tools/lib/packages.sh
source "$source_dir/tools/lib/packages.sh"
build_dir=$source_dir/build-package
is_root=false
[ "$(id -u)" -eq 0 ] && is_root=true

skipped=()
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
step() {
  echo
  echo "== $*"
}

# --- Tools ----------------------------------------------------------------------------------
build_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev)
check_packages=(dpkg-dev desktop-file-utils appstream file)
run_packages=(xvfb xauth xdotool x11-utils)

step "Tools"
if $is_root; then
  install_missing "${build_packages[@]}" "${check_packages[@]}" "${run_packages[@]}"
else
  # Without root the install and start steps are skipped, so their tools are not needed.
  install_missing "${build_packages[@]}" "${check_packages[@]}"
fi
echo "all there"

# --- Build and package ----------------------------------------------------------------------
step "Build in $build_dir"
rm -rf "$build_dir"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTRILIFE_BUILD_TESTS=OFF -DTRILIFE_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build_dir" --parallel 2

step "Package"
(cd "$build_dir" && cpack -G DEB)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb=$build_dir/trilife_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
  echo "FAIL: no package $deb; the build directory holds:" >&2
  ls "$build_dir"/*.deb >&2 || true
  exit 1
fi
echo "package: $deb"

# --- Contents -------------------------------------------------------------------------------
step "Contents"
expected_files=(
  usr/bin/trilife
  "usr/share/applications/$app_id.desktop"
  usr/share/doc/trilife/copyright
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "usr/share/metainfo/$app_id.metainfo.xml"
)
icon_sizes=(16 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
  expected_files+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
# Every entry that is not a directory, as a path without the leading "./".
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
expected=$(printf '%s\n' "${expected_files[@]}" | sort)
if [ "$actual" = "$expected" ]; then
  echo "the program and its data files, nothing else (${#expected_files[@]} files)"
else
  fail "the package does not hold exactly the expected files (< expected, > in the package):"
  diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' >&2 || true
fi

stage=$(mktemp -d)
cleanup() {
  rm -rf "$stage"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$stage"

if file "$stage/usr/bin/trilife" | grep -q 'ELF.*executable'; then
  echo "usr/bin/trilife: $(file -b "$stage/usr/bin/trilife" | cut -d, -f1-2)"
else
  fail "usr/bin/trilife is not an executable: $(file -b "$stage/usr/bin/trilife")"
fi
for size in "${icon_sizes[@]}"; do
  png=$stage/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  if [ -f "$png" ] && ! file -b "$png" | grep -q "^PNG image data, $size x $size,"; then
    fail "${size}x${size} icon is not a $size x $size PNG: $(file -b "$png")"
  fi
done

# --- Control fields -------------------------------------------------------------------------
step "Control fields"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in fonts-ipafont-gothic libqt6widgets6 libc6; do
  if ! grep -Eq "(^|, )$needed( |,|$)" <<<"$depends"; then
    fail "Depends does not name $needed"
  fi
done
for field in Package:trilife Version:"$version" Architecture:"$arch" Section:games; do
  name=${field%%:*}
  want=${field#*:}
  got=$(dpkg-deb -f "$deb" "$name")
  if [ "$got" != "$want" ]; then
    fail "$name is \"$got\", not \"$want\""
  fi
done
for name in Maintainer Description; do
  if [ -z "$(dpkg-deb -f "$deb" "$name")" ]; then
    fail "the package has no $name"
  fi
done

# --- Desktop entry and metadata -------------------------------------------------------------
step "Desktop entry"
desktop=$stage/usr/share/applications/$app_id.desktop
if desktop-file-validate "$desktop"; then
  echo "desktop-file-validate: no errors"
else
  fail "desktop-file-validate rejects $app_id.desktop"
fi
desktop_value() {
  sed -n "s/^$1=//p" "$desktop"
}
[ "$(desktop_value Name)" = "$title" ] || fail "Name is \"$(desktop_value Name)\", not \"$title\""
[ "$(desktop_value Exec)" = "trilife" ] || fail "Exec is \"$(desktop_value Exec)\", not trilife"
[ "$(desktop_value Icon)" = "$app_id" ] || fail "Icon is \"$(desktop_value Icon)\", not $app_id"

step "AppStream metadata"
metainfo=$stage/usr/share/metainfo/$app_id.metainfo.xml
if appstreamcli validate --no-net "$metainfo"; then
  echo "appstreamcli validate: accepted"
else
  fail "appstreamcli validate rejects $app_id.metainfo.xml"
fi
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "the metadata has no release $version"

# --- Install and start ----------------------------------------------------------------------
if $is_root; then
  step "Install"
  installed_before=false
  if dpkg-query -W -f='${Status}\n' trilife 2>/dev/null | grep -q '^install ok installed$'; then
    installed_before=true
  fi
  export DEBIAN_FRONTEND=noninteractive
  if apt-get install -y "$deb"; then
    for package in trilife fonts-ipafont-gothic; do
      if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null |
        grep -q '^install ok installed$'; then
        fail "$package is not installed after installing the package"
      fi
    done

    step "Start /usr/bin/trilife on a virtual display"
    log=$(mktemp)
    if xvfb-run -a -s "-screen 0 1280x1024x24" "$source_dir/tools/check-package.sh" \
      --window-check "$log"; then
      echo "a window titled \"$title\" appeared"
    else
      fail "the installed program did not show its window"
    fi
    if [ -s "$log" ]; then
      echo "the program printed:"
      sed 's/^/  /' "$log"
    fi
    rm -f "$log"

    if $keep || $installed_before; then
      echo
      echo "trilife stays installed"
    else
      step "Remove"
      apt-get remove -y trilife || fail "apt-get remove trilife failed"
    fi
  else
    fail "apt-get install $deb failed"
  fi
else
  skipped+=("installing the package and starting the installed program (needs root)")
fi

# --- Report ---------------------------------------------------------------------------------
step "Result"
for what in "${skipped[@]}"; do
  echo "skipped: $what"
done
if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package checks passed: $deb"
