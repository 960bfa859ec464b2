#!/usr/bin/env bash
# The installed program: `cmake --install` into a fresh prefix puts the program,
# the sample database, the icons, the fonts' licences and a valid desktop entry
# in place, and the entry's command starts the program in the database's folder
# from anywhere.
# installed_program.sh CMAKE BUILD_DIR
cmake=$1
build=$2
source "$(dirname "$0")/lib.sh"
prefix=$work/prefix
id=ua.naxo.ProbabilityQuiz

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.txt" 2>&1 || fail "cmake --install: $(cat "$work/install.txt")"
[ -x "$prefix/bin/naxo-test" ] || fail "the program is not in bin/"
[ -f "$prefix/share/naxo-test/NAXO_test.mdb" ] || fail "the sample database is not in share/naxo-test/"
for licence in ComicRelief-OFL.txt Tahoma-copyright.txt LiberationMono-copyright.txt; do
  [ -s "$prefix/share/doc/naxo-test/fonts/$licence" ] || fail "the fonts' licence $licence is not installed"
done
for size in 16 24 32 48 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}x$size icon"
  [ "$(identify -format %wx%h "$icon")" = "${size}x$size" ] || fail "the ${size}x$size icon has another size"
done

entry=$prefix/share/applications/$id.desktop
[ -f "$entry" ] || fail "no desktop entry"
complaints=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $complaints"
[ -z "$complaints" ] || fail "desktop-file-validate: $complaints"
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Path)" = "$prefix/share/naxo-test" ] || fail "Path=$(value Path)"
[ "$(value Icon)" = "$id" ] || fail "Icon=$(value Icon)"

# Launched as a launcher that ignores Path= would, from another folder: the
# program runs in the database's folder, where it looks for the database.
start_x
(cd / && eval "exec $(value Exec)" >"$work/stdout.txt" 2>"$work/stderr.txt") &
program_pid=$!
wait_for_window "^Form2$" >/dev/null
[ "$(readlink "/proc/$program_pid/exe")" = "$prefix/bin/naxo-test" ] || fail "the entry started $(readlink "/proc/$program_pid/exe")"
[ "$(readlink "/proc/$program_pid/cwd")" = "$prefix/share/naxo-test" ] || fail "the program runs in $(readlink "/proc/$program_pid/cwd")"
xdotool mousemove --window "$(wait_for_window "^Form2$")" 300 10 key a
wait_for_window "Тест з дисципліни" >/dev/null # it found and opened the sample database
