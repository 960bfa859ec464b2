#!/usr/bin/env bash
# Started where no display can be reached, the program says so in one
# Ukrainian line and ends with status 1, instead of Qt's abort; the run
# command says the same line before it starts the program.
# no_display.sh PROGRAM
program=$1
run_command=$(dirname "$0")/../../scripts/run
source "$(dirname "$0")/lib.sh"
line="Немає графічного сеансу: програмі ніде показати вікно. Запустіть її на робочому столі (потрібен DISPLAY або WAYLAND_DISPLAY)."

free_display=100
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

# No display at all, and one that no X server serves.
for display in "" ":$free_display"; do
  status=0
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    ${display:+DISPLAY=$display} "$program" >"$work/stdout.txt" 2>"$work/stderr.txt") || status=$?
  [ "$status" = 1 ] || fail "display '$display': status $status: $(cat "$work/stderr.txt")"
  [ "$(cat "$work/stderr.txt")" = "$line" ] || fail "display '$display': it said $(cat "$work/stderr.txt")"
done
grep -qF "$line" "$run_command" || fail "scripts/run says something else where no display can be reached"
