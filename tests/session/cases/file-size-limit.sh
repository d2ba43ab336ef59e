# shellcheck shell=bash
# Under a file-size limit smaller than a month file (ulimit -f 10: 10 KiB; a month is
# 18,491 bytes) F2 into a new month fails like a full disk: the I/O report with EFBIG
# (27), the terminal restored, no temporary file, never the death by SIGXFSZ (153).
first_start
keys F10 n
wait_for_exit 0
before_start="ulimit -f 10;"
start
wait_for "Passwort    :"
keys -l "$default_password"
wait_for "KOMMTZEIT   :  07:00"
keys F2
wait_for_exit 1
screen | grep -qF 'E/A-Fehler 27 beim Schreiben von' || fail "no I/O report with error 27"
expect_terminal_restored
ls -A "$work" | grep -q '^\.horalis-' && fail "a temporary file was left"
if ls "$work" | grep -qE '^[0-9]{4}\.[0-9]{2}$'; then fail "a month file was written"; fi
