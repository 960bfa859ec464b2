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

# Milliseconds on the wall clock.
now_ms() {
  local microseconds=${EPOCHREALTIME/./}
  echo $((microseconds / 1000))
}

launched=$(now_ms)
start_program
start_window=$(wait_for_window "^Form2$" 300) # a busy machine starts slowly
shown=$(now_ms)
case $case in
  countdown)
    # The countdown starts as the program loads, before its window shows, so
    # the test window can never open sooner than 26 s after launch; a busy
    # machine may show the start window late and delay the ticks a little.
    wait_for_window "Тест з дисципліни" 400 >/dev/null
    opened=$(now_ms)
    [ $((opened - launched)) -ge 26000 ] && [ $((opened - shown)) -le 30000 ] ||
      fail "the test window opened $((opened - launched)) ms after launch and $((opened - shown)) ms after the start window showed, not about 26 s"
    ;;
  key)
    xdotool mousemove --window "$start_window" 300 10 key a
    typed=$(now_ms)
    wait_for_window "Тест з дисципліни" 400 >/dev/null
    opened=$(now_ms)
    [ $((opened - typed)) -le 3000 ] || fail "a key opened the test window only after $((opened - typed)) ms"
    ;;
esac
