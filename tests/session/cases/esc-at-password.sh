# shellcheck shell=bash
first_start
keys F10 n
wait_for_exit 0
start
wait_for "Passwort    :"
expect_screen esc-at-password
keys Escape
wait_for_exit 0
expect_terminal_restored
