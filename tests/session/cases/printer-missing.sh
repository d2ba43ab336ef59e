# shellcheck shell=bash
# The build's printer (HORALIS_TEST_PRINTER), not the environment's, cannot be written:
# a device this machine has not, or a file in the working directory that is a
# directory here. A device that is there and a print command cannot be made missing.
printer="${HORALIS_TEST_PRINTER:?must hold the printer of the build}"
case "$printer" in
  "|"*)
    echo "skipped: the build prints to a command"
    exit 77
    ;;
  /*)
    [ -e "$printer" ] && { echo "skipped: this machine has a printer at $printer"; exit 77; }
    ;;
  *) mkdir -p "$work/$printer" ;;
esac
before_start="unset HORALIS_PRINTER;"
first_start
keys F5
wait_for "DRUCKERAUSGABE  :"
keys Down Down Down Down Down Enter Enter
wait_for "Drucker nicht bereit !"
wait_for "<Enter>     Drucker in Ordnung"
expect_screen printer-missing
keys Escape
wait_for "KOMMTZEIT   :  07:00"
keys F10 n
wait_for_exit 0
