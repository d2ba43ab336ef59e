# shellcheck shell=bash
# The signal arrives while the main mask, the parameter screen or a report waits.
signal=${case_name#signal-}
place=${signal#*-}
signal=${signal%%-*}
first_start
keys -l 0745
case "$place" in
  mask) ;;
  parameters)
    keys F6
    wait_for "Stunden pro Tag      : 7.20"
    expect_screen signal-parameters
    ;;
  report)
    keys F5
    wait_for "BILDSCHIRMAUSGABE  :"
    keys Enter
    wait_for "Welcher Monat"
    expect_screen signal-report
    ;;
esac
pid=$(program_pid)
[ -n "$pid" ] || fail "the program is not running"
kill "-$signal" "$pid"
case "$signal" in
  TERM) wait_for_exit 143 ;;
  HUP) wait_for_exit 129 ;;
  INT) wait_for_exit 130 ;;
esac
expect_terminal_restored
[ "$(stat -c %s "$work/horalis.par")" = 6318 ] || fail "horalis.par was damaged"
[ "$(cat -v "$work/horalis1.dat")" = "$(printf '07:00^M\n15:12^M')" ] || fail "horalis1.dat changed"
if ls -A "$work" | grep -q '^\.horalis-'; then fail "a temporary file was left"; fi
