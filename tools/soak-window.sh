#!/usr/bin/env bash
# Runs the program's real window under Xvfb for a while at the shortest interval and checks
# that it holds up: memory, CPU, the exit status and, for a sanitizer build, LeakSanitizer.
#
#   tools/soak-window.sh DURATION_SECONDS [PROGRAM]
#
# PROGRAM defaults to build/app/trilife. The steps:
#   1. Xvfb on a free display, with its screen kept in a file (-fbdir) so that the board's
#      pixels can be read without a screenshot tool; then the program, its stderr to a file.
#   2. F5 at the default interval, and the board's changes per second over 5 s; then Tools >
#      Settings, 100 typed into the interval, Enter; 5 s more. The second rate must be at least
#      7 a second and twice the first, or the interval did not take.
#   3. A warm-up of 10 s, then DURATION_SECONDS of running with the settings window opened and
#      closed with Escape every SOAK_SETTINGS_EVERY seconds (20), resident memory sampled about
#      a dozen times, and the board's changes counted all along (one a generation while the
#      board lives, so about DURATION_SECONDS × 10 when every tick came).
#   4. A copy of the screen at the end (screen-end.xwd: the generation count is in EditGen),
#      then F4 and the CPU over 10 s while stopped.
#   5. SIGTERM, and the exit status; for a sanitizer build its report on stderr.
#
# It fails (exit 1) when the window or the settings window did not answer, the interval did
# not take, resident memory grew by more than SOAK_MAX_DRIFT_KB (1024) from the start of the
# run to its end, the board changed or the CPU use passed 1 % while stopped, the program died
# or exited non-zero, or a sanitizer reported anything. Memory drift is not checked for a
# sanitizer build, whose allocator keeps freed memory in quarantine; leaks are checked there
# instead. A build is taken as a sanitizer build when it contains the AddressSanitizer
# runtime; SOAK_ASAN=1 or 0 says so instead.
#
# Other settings: SOAK_OUT (folder for the logs and the screen copy; a new one under /tmp by
# default), SOAK_WARMUP (10). Needs Xvfb, xdotool, x11-utils and python3; as root it installs
# the missing ones with apt-get. LeakSanitizer uses tools/lsan.supp, which lists only
# third-party libraries.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/lib/packages.sh
source "$repo/tools/lib/packages.sh"
# shellcheck source=tools/lib/xvfb.sh
source "$repo/tools/lib/xvfb.sh"

usage() {
  echo "usage: $0 DURATION_SECONDS [PROGRAM]" >&2
  exit 2
}

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  usage
fi
duration=$1
if ! [[ $duration =~ ^[0-9]+$ ]] || [ "$duration" -lt 1 ]; then
  usage
fi
program=${2:-$repo/build/app/trilife}
[ -x "$program" ] || {
  echo "no program at $program: build it first" >&2
  exit 2
}
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

max_drift_kb=${SOAK_MAX_DRIFT_KB:-1024}
settings_every=${SOAK_SETTINGS_EVERY:-20}
warmup=${SOAK_WARMUP:-10}
out=${SOAK_OUT:-$(mktemp -d /tmp/soak-window.XXXXXX)}
mkdir -p "$out"

# --- tools -----------------------------------------------------------------------------------

install_missing xvfb xdotool x11-utils python3-minimal

if [ -n "${SOAK_ASAN:-}" ]; then
  asan=$SOAK_ASAN
elif grep -aqF __asan_init "$program"; then
  asan=1
else
  asan=0
fi

# --- the screen, read from Xvfb's frame buffer file --------------------------------------------

# screen.py painted X Y W H           exit 0 when the area shows the board's red or blue cells
# screen.py changes X Y W H SECONDS   how often the area's pixels changed (a change counts once
#                                     two samples 20 ms apart agree on it, so a sample taken
#                                     while the server was drawing is not counted)
cat >"$out/screen.py" <<'PY'
import mmap, struct, sys, time, zlib

def frame_buffer(path):
    with open(path, "rb") as f:
        data = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
    header = struct.unpack(">25I", data[:100])
    size, depth, bpp, stride, ncolors = header[0], header[3], header[11], header[12], header[19]
    if depth != 24 or bpp != 32:
        sys.exit("the screen must be 24 bits deep in 32-bit pixels")
    return data, size + 12 * ncolors, stride

def rows(data, offset, stride, x, y, w, h, step):
    return [data[offset + row * stride + 4 * x: offset + row * stride + 4 * (x + w)]
            for row in range(y, y + h, step)]

def main():
    path, mode = sys.argv[1], sys.argv[2]
    x, y, w, h = (int(v) for v in sys.argv[3:7])
    data, offset, stride = frame_buffer(path)
    if mode == "painted":
        pixels = b"".join(rows(data, offset, stride, x, y, w, h, 4))
        # BGRX: red ff0000 and blue 0000ff, the unused byte 00 or ff.
        cells = sum(pixels[i:i + 3] in (b"\x00\x00\xff", b"\xff\x00\x00")
                    for i in range(0, len(pixels), 4))
        sys.exit(0 if cells >= 500 else 1)
    seconds = float(sys.argv[7])
    def sample():
        return zlib.crc32(b"".join(rows(data, offset, stride, x, y, w, h, 40)))
    accepted = previous = sample()
    changes = 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(0.02)
        now = sample()
        if now == previous and now != accepted:
            changes += 1
            accepted = now
        previous = now
    print(changes)

main()
PY

# --- start ----------------------------------------------------------------------------------

xvfb_pid=
app_pid=
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill -KILL "$app_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

failures=()
fail() {
  echo "FAIL: $*"
  failures+=("$*")
}
die() {
  echo "FAIL: $*"
  echo "logs in $out"
  exit 1
}

start_xvfb "$out" || die "Xvfb did not start (see $out/xvfb.log)"
fb=$out/fb/Xvfb_screen0

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$out/runtime
mkdir -p "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"
if [ "$asan" = 1 ]; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  if [[ ${LSAN_OPTIONS:-} != *suppressions=* ]] && [ -f "$repo/tools/lsan.supp" ]; then
    export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$repo/tools/lsan.supp:print_suppressions=1
  fi
fi

echo "program:  $program$([ "$asan" = 1 ] && echo ' (sanitizer build)')"
echo "display:  $DISPLAY (Xvfb 1024x768x24), logs in $out"

clk_tck=$(getconf CLK_TCK)
cpu_ticks() { # utime + stime of the program, in clock ticks
  local stat
  stat=$(cat "/proc/$app_pid/stat") || return 1
  stat=${stat##*) }
  # shellcheck disable=SC2086
  set -- $stat
  echo $((${12} + ${13}))
}
rss_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"
}
now() { echo "$EPOCHREALTIME"; }
share() { # percentage of one core: ticks over seconds
  awk -v t="$1" -v s="$2" -v hz="$clk_tck" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}
alive() {
  kill -0 "$app_pid" 2>/dev/null
}
# Dies when the program has ended, saying how: its exit status or the signal that killed it.
die_unless_alive() {
  alive && return 0
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  if [ "$status" -gt 128 ]; then
    die "the program ended $1, by signal $(kill -l $((status - 128)) 2>/dev/null || echo $((status - 128)))" \
      "(see $out/stderr.log)"
  fi
  die "the program ended $1, with exit status $status (see $out/stderr.log)"
}

"$program" >"$out/stdout.log" 2>"$out/stderr.log" &
app_pid=$!

main_window=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$app_pid" --name '^ライフゲーム$' |
  head -n1) || true
[ -n "$main_window" ] || die "the main window did not appear (see $out/stderr.log)"
eval "$(xdotool getwindowgeometry --shell "$main_window")"
win_x=$X
win_y=$Y
# Rows of the board below where the settings window opens, so that only the board's own
# changes are counted.
board_area=("$((win_x + 25))" "$((win_y + 180))" 560 330)
for _ in $(seq 100); do
  python3 "$out/screen.py" "$fb" painted "${board_area[@]}" && break
  sleep 0.1
done
python3 "$out/screen.py" "$fb" painted "${board_area[@]}" || die "the board was not painted"

# Keys go to the window that has the focus; without a window manager, give it.
keys_to() {
  local window=$1
  shift
  timeout 10 xdotool windowfocus --sync "$window" || return 1
  timeout 10 xdotool key --delay 50 "$@"
}

# Tools > Settings; prints the settings window's id once it is shown.
open_settings() {
  keys_to "$main_window" alt+t || return 1
  sleep 0.2
  timeout 10 xdotool key c || return 1
  timeout 10 xdotool search --all --sync --onlyvisible --pid "$app_pid" --name '^設定$' | head -n1
}
# Hidden: unmapped, or gone (Escape closes the window, and Qt then destroys its X window).
settings_hidden() {
  local window=$1
  for _ in $(seq 50); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

changes_over() { # seconds: the board's changes over that time
  python3 "$out/screen.py" "$fb" changes "${board_area[@]}" "$1"
}

# --- the interval ---------------------------------------------------------------------------

keys_to "$main_window" F5 || die "xdotool could not press F5"
sleep 1
cpu0=$(cpu_ticks)
t0=$(now)
rate_default=$(changes_over 5)
cpu_default=$(share $(($(cpu_ticks) - cpu0)) "$(awk -v a="$t0" -v b="$(now)" 'BEGIN { print b - a }')")

settings=$(open_settings) || true
[ -n "$settings" ] || die "the settings window did not open"
eval "$(xdotool getwindowgeometry --shell "$settings")"
# SpinEdit6, the interval: at 208, 124 in the settings window, 65 × 21.
timeout 10 xdotool mousemove --sync $((X + 240)) $((Y + 134)) click 1
timeout 10 xdotool key --delay 50 ctrl+a
timeout 10 xdotool type --delay 50 100
timeout 10 xdotool key Return
timeout 10 xdotool mousemove 1020 760
settings_hidden "$settings" || die "Enter did not close the settings window"

sleep 1
cpu0=$(cpu_ticks)
t0=$(now)
rate_fast=$(changes_over 5)
cpu_fast=$(share $(($(cpu_ticks) - cpu0)) "$(awk -v a="$t0" -v b="$(now)" 'BEGIN { print b - a }')")
echo "board changes in 5 s: $rate_default at the default interval (CPU $cpu_default %)," \
  "$rate_fast after typing 100 (CPU $cpu_fast %)"
if [ "$rate_fast" -lt 35 ] || [ "$rate_fast" -lt $((2 * rate_default)) ]; then
  die "the interval of 100 ms did not take"
fi

# --- the run --------------------------------------------------------------------------------

sleep "$warmup"
die_unless_alive "during the warm-up"

changes_over "$duration" >"$out/changes" &
counter_pid=$!
rss_start=$(rss_kb)
rss_max=$rss_start
rss_samples=("$rss_start")
cpu_start=$(cpu_ticks)
t_start=$(now)
start_s=$SECONDS
sample_every=$(((duration + 11) / 12))
[ "$sample_every" -lt 5 ] && sample_every=5
next_sample=$sample_every
next_settings=$settings_every
settings_opened=0
echo "run:      ${duration} s after a warm-up of ${warmup} s; RSS at the start ${rss_start} kB"

while :; do
  elapsed=$((SECONDS - start_s))
  [ "$elapsed" -ge "$duration" ] && break
  alive || break
  if [ "$elapsed" -ge "$next_settings" ] && [ $((duration - elapsed)) -ge 3 ]; then
    next_settings=$((next_settings + settings_every))
    window=$(open_settings) || true
    if [ -z "$window" ]; then
      fail "the settings window did not open after ${elapsed} s"
      break
    fi
    sleep 0.5
    keys_to "$window" Escape || true
    if ! settings_hidden "$window"; then
      fail "Escape did not close the settings window after ${elapsed} s"
      break
    fi
    settings_opened=$((settings_opened + 1))
  fi
  if [ "$elapsed" -ge "$next_sample" ]; then
    next_sample=$((next_sample + sample_every))
    rss=$(rss_kb) || break
    rss_samples+=("$rss")
    [ "$rss" -gt "$rss_max" ] && rss_max=$rss
  fi
  sleep 1
done

die_unless_alive "after $((SECONDS - start_s)) s of the run"
[ "${#failures[@]}" -eq 0 ] || die "the keys no longer reached the program"
rss_end=$(rss_kb)
rss_samples+=("$rss_end")
[ "$rss_end" -gt "$rss_max" ] && rss_max=$rss_end
cpu_end=$(cpu_ticks)
t_end=$(now)
run_seconds=$(awk -v a="$t_start" -v b="$t_end" 'BEGIN { print b - a }')
wait "$counter_pid" || true
changes=$(cat "$out/changes")
cp "$fb" "$out/screen-end.xwd"

drift=$((rss_end - rss_start))
echo "RSS kB:   start $rss_start, end $rss_end, max $rss_max, drift $drift" \
  "(samples: ${rss_samples[*]})"
echo "CPU:      $(awk -v t=$((cpu_end - cpu_start)) -v hz="$clk_tck" 'BEGIN { printf "%.2f", t / hz }') s" \
  "in $(printf '%.1f' "$run_seconds") s running, $(share $((cpu_end - cpu_start)) "$run_seconds") % of one core"
echo "board:    $changes changes seen in ${duration} s (one a generation while the board lives;" \
  "$((duration * 10)) ticks at 100 ms); settings window opened and closed $settings_opened times"
echo "screen:   $out/screen-end.xwd (the generation count is in 世代数)"
if [ "$asan" = 1 ]; then
  echo "          memory drift not checked: a sanitizer build keeps freed memory in quarantine"
elif [ "$drift" -gt "$max_drift_kb" ]; then
  fail "resident memory grew by $drift kB (more than $max_drift_kb kB)"
fi

# --- stopped --------------------------------------------------------------------------------

keys_to "$main_window" F4 || fail "xdotool could not press F4"
sleep 1
cpu0=$(cpu_ticks)
t0=$(now)
changes_stopped=$(changes_over 10)
stopped_ticks=$(($(cpu_ticks) - cpu0))
stopped_seconds=$(awk -v a="$t0" -v b="$(now)" 'BEGIN { print b - a }')
stopped_share=$(share "$stopped_ticks" "$stopped_seconds")
echo "stopped:  CPU $(awk -v t="$stopped_ticks" -v hz="$clk_tck" 'BEGIN { printf "%.2f", t / hz }') s" \
  "in $(printf '%.1f' "$stopped_seconds") s ($stopped_share %), board changes $changes_stopped"
[ "$changes_stopped" -eq 0 ] || fail "the board still changed after F4"
awk -v s="$stopped_share" 'BEGIN { exit !(s > 1) }' && fail "CPU use while stopped above 1 %"

# --- the end --------------------------------------------------------------------------------

kill -TERM "$app_pid"
status=
for _ in $(seq 600); do
  if ! alive; then
    break
  fi
  sleep 0.1
done
if alive; then
  fail "the program did not end within 60 s of SIGTERM"
  kill -KILL "$app_pid"
fi
wait "$app_pid" && status=0 || status=$?
app_pid=
echo "exit:     status $status after SIGTERM"
[ "$status" -eq 0 ] || fail "exit status $status"

if grep -qE 'LeakSanitizer|ERROR: AddressSanitizer|runtime error:' "$out/stderr.log"; then
  fail "the sanitizers reported a fault (see $out/stderr.log)"
  grep -E 'SUMMARY|ERROR' "$out/stderr.log" | head -n 5
fi
if grep -q 'Suppressions used' "$out/stderr.log"; then
  echo "suppressed leaks (tools/lsan.supp):"
  sed -n '/Suppressions used/,/^---/p' "$out/stderr.log" | sed 's/^/          /'
fi

if [ "${#failures[@]}" -ne 0 ]; then
  echo "soak failed: ${#failures[@]} problem(s); logs in $out"
  exit 1
fi
echo "soak passed"
