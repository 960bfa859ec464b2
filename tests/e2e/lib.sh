# Shared by the end-to-end tests: a private X server, the program in a folder
# of its own, and real input through xdotool.

set -euo pipefail

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
xvfb_pid=""
program_pid=""

cleanup() {
  [ -n "$program_pid" ] && stop_program || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${KEEP_E2E:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Starts Xvfb on a free display and exports DISPLAY.
start_x() {
  exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
  xvfb_pid=$!
  local display
  read -r -t 10 display <&3 || fail "Xvfb did not start"
  export DISPLAY=":$display"
}

# Starts the program in the folder $work, whose NAXO_test.mdb the test made,
# in a process group of its own, so that ending it also ends anything it
# started.
start_program() {
  (cd "$work" && exec setsid "$program" >"$work/stdout.txt" 2>"$work/stderr.txt") &
  program_pid=$!
}

# Ends the program and everything it started.
stop_program() {
  kill -- "-$program_pid" 2>/dev/null || kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

# Waits for a visible window whose title matches (for at most TENTHS tenths
# of a second, 100 by default) and prints its id.
wait_for_window() {
  local title=$1 tenths=${2:-100} id
  for _ in $(seq "$tenths"); do
    id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window named '$title' appeared"
}

# Clicks at a point of a window's client area, as a person would.
click_at() {
  local window=$1 x=$2 y=$3
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1
  sleep 0.05
  xdotool mouseup 1
  sleep 0.15
}

running() {
  kill -0 "$program_pid" 2>/dev/null
}

# Waits for the program to end and sets exit_status.
wait_for_exit() {
  for _ in $(seq 50); do
    running || break
    sleep 0.1
  done
  running && fail "the program is still running"
  exit_status=0
  wait "$program_pid" || exit_status=$?
  program_pid=""
}
