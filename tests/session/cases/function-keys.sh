# shellcheck shell=bash
# The keys as tmux sends them, whatever the program's TERM says it has.
first_start
keys F5
wait_for "BILDSCHIRMAUSGABE  :"
keys Escape
wait_for "KOMMTZEIT   :  07:00"
expect_absent "BILDSCHIRMAUSGABE"
keys F3
wait_for "Dieses Programm dient der Stunden-Erfassung,"
keys PageDown
wait_for "Tastenbeschreibungen :"
expect_absent "Dieses Programm dient der Stunden-Erfassung,"
expect_screen function-keys
keys PageUp
wait_for "Dieses Programm dient der Stunden-Erfassung,"
keys Escape
wait_for "KOMMTZEIT   :  07:00"
keys F10 n
wait_for_exit 0
expect_terminal_restored
