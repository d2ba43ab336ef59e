# shellcheck shell=bash
# A FIFO where today's month file should be: named on the screen, no hang; a signal
# still ends the program in order.
first_start
keys F10 n
wait_for_exit 0
month="$(date +%Y.%m)"
mkfifo "$work/$month"
start
wait_for "Passwort    :"
keys -l "$default_password"
wait_for "Die Datei $month ist nicht lesbar !"
expect_screen special-files
pid=$(program_pid)
kill -TERM "$pid"
wait_for_exit 143
expect_terminal_restored
[ -p "$work/$month" ] || fail "the FIFO was replaced"
# A FIFO as the last-times file: the I/O report at once.
rm "$work/$month" "$work/horalis1.dat"
mkfifo "$work/horalis1.dat"
start
wait_for_exit 1
screen | grep -qF 'E/A-Fehler 6 beim Öffnen von "horalis1.dat"' || fail "no I/O report"
expect_terminal_restored
