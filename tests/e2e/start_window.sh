#!/usr/bin/env bash
# The start window in real time under Xvfb, on the sample questions:
# start_window.sh PROGRAM DATABASE countdown|key
# countdown: with no input the test window opens by itself about 26 seconds
# after start; key: a typed key opens it at once.
program=$1
database=$2
case=$3
source "$(dirname "$0")/lib.sh"
cp "$database" "$work/NAXO_test.mdb"
start_x

seconds_until_test_window() {
  local start=$SECONDS
  wait_for_window "Тест з дисципліни" 400 >/dev/null
  echo $((SECONDS - start))
}

start_program
start_window=$(wait_for_window "^Form2$" 300) # a busy machine starts slowly
case $case in
  countdown)
    elapsed=$(seconds_until_test_window)
    [ "$elapsed" -ge 24 ] && [ "$elapsed" -le 30 ] || fail "the test window opened after $elapsed s, not about 26"
    ;;
  key)
    xdotool mousemove --window "$start_window" 300 10 key a
    elapsed=$(seconds_until_test_window)
    [ "$elapsed" -le 2 ] || fail "a key opened the test window only after $elapsed s"
    ;;
esac
