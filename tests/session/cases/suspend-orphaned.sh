# shellcheck shell=bash
# Started without a shell that could continue a stopped program, as `tmux new
# horalis`, `xterm -e horalis` or a desktop launcher start it: the kernel drops the
# stop. Ctrl-Z leaves the whole screen drawn, and the typing goes on. Once as the
# pane's own program, once under a shell without job control that reports the end.
ctrl_z_keeps_the_screen() {
  log_in_and_type_remark
  keys C-z
  keys -l d
  wait_for "BEMERKUNG   :  ABCD"
  expect_whole_mask "after Ctrl-Z"
  expect_screen suspend-orphaned
  case "$(ps -o stat= -p "$(program_pid)" || true)" in
    T*) fail "the program is stopped" ;;
  esac
  keys F10 n
}
first_start
keys F10 n
wait_for_exit 0
tm set-option -t horalis remain-on-exit on
tm respawn-pane -k -t horalis -c "$work" "env TERM=$term '$binary'"
ctrl_z_keeps_the_screen
deadline=$((SECONDS + 10))
until [ "$(tm display-message -p -t horalis '#{pane_dead}')" = 1 ]; do
  ((SECONDS < deadline)) || fail "the program did not end"
  sleep 0.02
done
[ "$(tm display-message -p -t horalis '#{alternate_on}')" = 0 ] ||
  fail "the terminal was left on the alternate screen"
start
ctrl_z_keeps_the_screen
wait_for_exit 0
expect_terminal_restored
