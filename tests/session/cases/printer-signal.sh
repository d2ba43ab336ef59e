# shellcheck shell=bash
# SIGTERM while the program waits for a print command that does not end: the printout
# and the program end at once (the printer's own wait is five seconds), the print job
# with them.
before_start="export HORALIS_PRINTER='|cat > /dev/null; echo \$\$ > job.pid; exec sleep 1000';"
first_start
keys F2
start_month_printout
# The command has read the whole printout: the program waits for its end.
wait_for_file job.pid
expect_screen printer-signal
kill -TERM "$(program_pid)"
wait_for_exit 143 3
screen | grep -qF "horalis: Das Programm wurde durch das Signal SIGTERM beendet." ||
  fail "no message of the signal"
expect_terminal_restored
job=$(cat "$work/job.pid")
case "$(ps -o stat= -p "$job" || true)" in
  "" | Z*) ;;
  *) fail "the print job is still running" ;;
esac
