# shellcheck shell=bash
# The pane's line that shows the export's password prompt with exactly these stars; waits
# for it, for at most ten seconds. The pane's lines come without trailing blanks.
wait_for_stars() {
  local line="Passwort (5 Tastendrücke, Abbruch mit ESC) :${1:+ $1}"
  screen_matches_within -xF "$line" 10 || fail "the prompt never showed: $line"
}

# In the shell of the pane: horalis-export of March 1995 into out.csv, up to its prompt.
start_export() {
  keys -l "clear; '$export_binary' 1995.03 > out.csv; echo EXIT=\$?"
  keys Enter
  wait_for_stars ""
}

# The shell after the export: its next command line holds only what is typed there (no key
# of the prompt came before it), and the terminal is back in its modes.
# shellcheck disable=SC2016 # the command lines are typed into the pane's shell as they stand
expect_shell_untouched() {
  keys -l 'echo MARK $(tty_modes)'
  keys Enter
  local deadline=$((SECONDS + 10))
  until screen | grep -qx "MARK ixon isig icanon echo"; do
    ((SECONDS < deadline)) || fail "the shell did not run the next command as typed, with the terminal restored"
    sleep 0.02
  done
  screen | grep -qxF 'READY> echo MARK $(tty_modes)' || fail "the shell's command line held more than was typed"
  expect_absent "command not found"
  expect_absent "2345"
}

# horalis-export at its password prompt in an interactive shell, typed key by key as a
# user types: arrows, Backspace, Ctrl-S, Ctrl-Q, an Alt chord and F-keys do what they
# should and not one key, not even those typed on after the fifth, reaches the shell.
first_start
keys 0 3
wait_for "MONAT       :  03"
keys -l 1995
wait_for "JAHR        :  1995"
keys F2
keys F10 n
wait_for_exit 0
[ -s "$work/1995.03" ] || fail "the month file 1995.03 was not saved"
p=$default_password
tm respawn-pane -k -t horalis -c "$work" "env PS1='READY> ' HISTFILE= bash --norc --noprofile -i"
wait_for "READY>"
keys -l "tty_modes() { stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(icanon|echo|ixon|isig)' | tr '\n' ' '; }"
keys Enter
# A wrong fifth key, "2345" and Enter typed on at once.
start_export
keys "${p:0:1}"
wait_for_stars "*"
keys Up
keys "${p:1:1}"
wait_for_stars "**"
keys x
wait_for_stars "***"
keys BSpace
wait_for_stars "**"
keys C-s "${p:2:1}"
wait_for_stars "***"
keys F5 "${p:3:1}"
wait_for_stars "****"
keys M-x "${wrong_password:4:1}" 2 3 4 5 Enter
wait_for_exit 1
wait_for "horalis-export: PASSWORTSCHUTZ AKTIV ! Das Passwort stimmt nicht."
expect_shell_untouched
# The right one, with a wrong key cleared by Ctrl-U on the way.
start_export
keys "${p:0:1}"
wait_for_stars "*"
keys Left "${p:1:1}" x
wait_for_stars "***"
keys C-u
wait_for_stars ""
keys "${p:0:1}" Delete "${p:1:1}" Home "${p:2:1}" C-q M-1 "${p:3:1}"
wait_for_stars "****"
keys F12 "${p:4:1}" 2 3 4 5 Enter
wait_for_exit 0
expect_shell_untouched
grep -q "^[0-9][0-9]\.03\.1995;07:00;15:12;0;" "$work/out.csv" || fail "the export did not write the saved day"
# Ctrl-C cancels as a key; Esc alone too.
start_export
keys "${p:0:1}" "${p:1:1}"
wait_for_stars "**"
keys C-c 2 3 4 5 Enter
wait_for_exit 1
wait_for "horalis-export: Abbruch: kein Passwort eingegeben."
expect_shell_untouched
start_export
keys "${p:0:1}"
wait_for_stars "*"
keys Escape
wait_for_exit 1
expect_shell_untouched
# Only the commands typed at the shell are in its history.
keys -l "echo STRAY=\$(history | grep -cvE 'tty_modes|horalis-export|STRAY')"
keys Enter
wait_for "STRAY="
screen | grep -qx "STRAY=0" || fail "the shell's history holds a stray command"
