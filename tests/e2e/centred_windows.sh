#!/usr/bin/env bash
# Windows that the designs centre stand centred on the screen with their
# frames, under a real window manager (openbox); the frameless start window
# is centred as it is. centred_windows.sh PROGRAM DATABASE
program=$1
database=$2
source "$(dirname "$0")/lib.sh"
cp "$database" "$work/NAXO_test.mdb"
start_x
openbox >/dev/null 2>&1 &
# A window mapped while openbox starts may stay unmapped: wait until it runs.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')

# The window's outer rectangle, frame included: x y width height.
outer_rectangle() {
  local id=$1 left=0 right=0 top=0 bottom=0 x y width height
  read -r x y width height < <(xwininfo -id "$id" | awk '
    /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  if extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*'); then
    IFS=', ' read -r left right top bottom <<<"$extents"
  fi
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Waits until the window with this title stands centred within a pixel, or
# fails with where it stands. FRAMED: whether the window manager frames it.
expect_centred() {
  local title=$1 framed=$2 id x y width height
  id=$(wait_for_window "$title")
  for _ in $(seq 50); do
    read -r x y width height < <(outer_rectangle "$id")
    # Twice the distance between the centres, to stay in whole numbers.
    dx=$((2 * x + width - screen_width))
    dy=$((2 * y + height - screen_height))
    framed_now=no
    xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '= [1-9]\|, [1-9]' && framed_now=yes
    [ "$framed_now" = "$framed" ] && [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && return
    sleep 0.1
  done
  fail "'$title' (framed: $framed_now) stands at ${x},${y} ${width}x$height on a ${screen_width}x$screen_height screen"
}

# Each case: how the test window is opened from the start window, and the
# windows that then show.
for case in key help_line; do
  start_program
  start_window=$(wait_for_window "^Form2$" 300)
  expect_centred "^Form2$" no
  case $case in
    key)
      xdotool mousemove --window "$start_window" 300 10 key a
      expect_centred "Тест з дисципліни" yes
      ;;
    help_line) # "Довідка до тесту": the test window, and the help window above it
      read -r x y < <(xwininfo -id "$start_window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
      xdotool mousemove $((x + 317)) $((y + 396)) click 1
      expect_centred "Тест з дисципліни" yes
      expect_centred "^ Довідка$" yes
      ;;
  esac
  stop_program
done
