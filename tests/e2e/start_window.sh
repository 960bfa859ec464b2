#!/usr/bin/env bash
# The start window in real time under Xvfb, started by the README's run
# command: with no input the test window opens by itself about 26 seconds
# after start; a typed key opens it at once. start_window.sh RUN_COMMAND
program=$1
source "$(dirname "$0")/lib.sh"
start_x

seconds_until_test_window() {
  local start=$SECONDS
  wait_for_window "Тест з дисципліни" 400 >/dev/null
  echo $((SECONDS - start))
}

# No input: the countdown opens the test window. The run command builds
# first, which takes minutes when the sources have changed.
start_program
wait_for_window "^Form2$" 6000 >/dev/null
elapsed=$(seconds_until_test_window)
[ "$elapsed" -ge 24 ] && [ "$elapsed" -le 30 ] || fail "the test window opened after $elapsed s, not about 26"
stop_program

# A typed key: at once.
start_program
start_window=$(wait_for_window "^Form2$")
xdotool mousemove --window "$start_window" 300 10 key a
elapsed=$(seconds_until_test_window)
[ "$elapsed" -le 2 ] || fail "a key opened the test window only after $elapsed s"
