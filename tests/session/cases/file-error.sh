# shellcheck shell=bash
first_start
keys F10 n
wait_for_exit 0
rm "$work/horalis1.dat"
start
wait_for_exit 1
screen | grep -qF 'E/A-Fehler 2 beim Öffnen von "horalis1.dat"' || fail "no I/O report"
expect_terminal_restored
[ ! -e "$work/horalis1.dat" ] || fail "the missing file was created"
