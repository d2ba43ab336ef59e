# shellcheck shell=bash
first_start
tm resize-window -t horalis -x 60 -y 20
wait_for "80 x 25"
expect_screen small-terminal
expect_absent "KOMMTZEIT"
tm resize-window -t horalis -x 80 -y 25
wait_for "KOMMTZEIT   :  07:00"
wait_for "F10ENDE"
expect_screen first-start
keys F10 n
wait_for_exit 0
