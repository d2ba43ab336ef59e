# shellcheck shell=bash
# HORALIS_PRINTER overrides the build's printer: once a file, once a
# command. Both receive the same printout, the file after the two BEL of the readiness
# check, the command without them; nothing the command writes reaches the screen.
print_month_and_quit() {
  print_this_month
  expect_screen print-month
  expect_absent "PIPED-"
  # The print job has ended before the program waits for the key.
  [ -z "$(pgrep -P "$(program_pid)" || true)" ] || fail "a print job is still running"
  keys Enter
  wait_for "KOMMTZEIT   :  07:00"
  keys F10 n
  wait_for_exit 0
  expect_absent "PIPED-"
}
before_start="export HORALIS_PRINTER=elsewhere.prn;"
first_start
keys F2
print_month_and_quit
before_start="export HORALIS_PRINTER='|echo PIPED-OUT; echo PIPED-ERR >&2; cat >> piped.prn';"
start
wait_for "Passwort    :"
keys -l "$default_password"
wait_for "KOMMTZEIT   :  07:00"
print_month_and_quit
grep -qF "$(date +%d)   07:00  15:12" "$work/elsewhere.prn" || fail "the saved day was not printed"
[ "$(head -c 2 "$work/elsewhere.prn")" = $'\a\a' ] || fail "the file did not get the two BEL"
tail -c +3 "$work/elsewhere.prn" | cmp - "$work/piped.prn" ||
  fail "the command did not get the printout alone"
