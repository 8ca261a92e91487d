# shellcheck shell=bash
# Sourced by the shell tools (the Python ones use xvfb.py, which starts Xvfb the same way): a
# virtual display whose screen is also kept in a file, so that its pixels can be read without a
# screenshot tool.

# start_xvfb DIR: starts Xvfb on a free display with its screen in DIR/fb/Xvfb_screen0 and its
# messages in DIR/xvfb.log; sets and exports DISPLAY and sets xvfb_pid. Returns 1 when Xvfb
# did not start within ten seconds.
start_xvfb() {
  local dir=$1
  mkdir -p "$dir/fb"
  exec 3>"$dir/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$dir/fb" -nolisten tcp 2>"$dir/xvfb.log" &
  # shellcheck disable=SC2034  # read by the scripts that source this
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  [ -s "$dir/display" ] || return 1
  DISPLAY=:$(head -n1 "$dir/display")
  export DISPLAY
}
