# shellcheck shell=bash
# -C: the files and the lock are those of the directory named, the working directory
# stays as it was.
mkdir "$work/daten"
arguments="-C daten"
first_start
expect_screen first-start
[ -s "$work/daten/horalis.par" ] || fail "horalis.par is not in the directory of -C"
[ "$(ls -A "$work")" = daten ] || fail "files in the working directory: $(ls -A "$work")"
expect_second_instance_refused -C daten
keys F10 n
wait_for_exit 0
expect_terminal_restored
[ -s "$work/daten/horalis1.dat" ] || fail "horalis1.dat is not in the directory of -C"
