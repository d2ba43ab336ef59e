# shellcheck shell=bash
first_start
expect_second_instance_refused
before=$(ls -l --time-style=full-iso "$work")
pid=$(program_pid)
kill -KILL "$pid"
wait_for "EXIT=137"  # killed: the line stands among what the program left
[ "$(ls -l --time-style=full-iso "$work")" = "$before" ] || fail "files changed"
start
wait_for "Passwort    :"
keys -l "$default_password"
wait_for "KOMMTZEIT   :  07:00"
expect_screen first-start
keys F10 n
wait_for_exit 0
