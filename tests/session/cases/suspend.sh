# shellcheck shell=bash
# In a shell with job control, as users start it: Ctrl-Z gives the terminal back to the
# shell as it had it (its modes, the normal screen, the cursor shown), fg brings the
# program back with the whole screen redrawn and nothing typed lost. Under xterm the
# Alt mode goes with it: set at the start and after fg, put back at the stop and at
# the end.
first_start
keys F10 n
wait_for_exit 0
tm respawn-pane -k -t horalis -c "$work" "env PS1='READY> ' bash --norc --noprofile -i"
wait_for "READY>"
tm pipe-pane -t horalis "cat > '$work/stream.bin'"
keys -l "stty -g > shell.modes"
keys Enter
keys -l "clear; env TERM=$term '$binary'"
keys Enter
log_in_and_type_remark
keys C-z
wait_for "Stopped"
[ "$(tm display-message -p -t horalis '#{alternate_on}')" = 0 ] ||
  fail "the stopped program left the terminal on the alternate screen"
[ "$(tm display-message -p -t horalis '#{cursor_flag}')" = 1 ] ||
  fail "the stopped program left the cursor hidden"
expect_absent "KOMMTZEIT"
# The command line differs from its answer, so that only the answer matches.
keys -l "stty -g | cmp -s - shell.modes && echo SAME-MODES-\$((1 + 1))"
keys Enter
wait_for "SAME-MODES-2"
keys -l fg
keys Enter
wait_for "BEMERKUNG   :  ABC"
wait_for "F10ENDE"
expect_whole_mask "after fg"
expect_screen suspend
keys -l d
wait_for "BEMERKUNG   :  ABCD"
keys F10 n
wait_for "READY>"
case "$term" in
  xterm*) expected="[?1036s [?1036h [?1036l [?1036r [?1036s [?1036h [?1036l [?1036r " ;;
  *) expected="" ;;
esac
deadline=$((SECONDS + 10))
until modes=$({ grep -aoE $'\e\\[\\?1036[shlr]' "$work/stream.bin" || true; } | tr -d '\033' | tr '\n' ' ') &&
  [ "$modes" = "$expected" ]; do
  ((SECONDS < deadline)) || fail "the Alt mode went: '$modes', not: '$expected'"
  sleep 0.02
done
