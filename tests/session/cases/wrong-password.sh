# shellcheck shell=bash
first_start
keys F10 n
wait_for_exit 0
start
wait_for "Passwort    :"
keys -l "$wrong_password"
wait_for "PASSWORTSCHUTZ AKTIV !"
expect_screen wrong-password
wait_for_exit 0
expect_terminal_restored
