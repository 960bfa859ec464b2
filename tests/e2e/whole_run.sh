#!/usr/bin/env bash
# A whole test run in real time: the real program under Xvfb, on a database of
# eleven questions, clicked through with xdotool. It must end with status 0
# exactly at the 22nd click. whole_run.sh PROGRAM MAKE_QUESTION_DB [SCREENSHOT]
program=$1
make_question_db=$2
screenshot=${3:-}
source "$(dirname "$0")/lib.sh"

{
  printf 'ID\tВопрос\tответ 1\tответ 2\tответ 3\tответ 4\tПравильный\n'
  for k in $(seq 11); do
    printf '%s\tПитання %s\tа) так\tб) ні\tв) можливо\tг) ніколи\tа\n' "$k" "$k"
  done
} >"$work/questions.tsv"
"$make_question_db" "$work/questions.tsv" "$work/NAXO_test.mdb" >/dev/null

start_x
start_program
wait_for_window "^Form2$" >/dev/null
xdotool key space # any typed character opens the test at once
window=$(wait_for_window "Тест з дисципліни")

# The blue button's caption, in the window's client area.
for click in $(seq 21); do
  click_at "$window" 550 435
  running || fail "the program ended at click $click"
done
if [ -n "$screenshot" ]; then
  import -window root "$screenshot"
fi
click_at "$window" 550 435
wait_for_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status: $(cat "$work/stderr.txt")"
