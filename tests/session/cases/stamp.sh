# shellcheck shell=bash
# Stamping from an interactive shell in a real terminal: `horalis kommt` with the password
# typed at its prompt, `horalis status`, `horalis geht`, a second `geht` answered N at its
# question, and then the program's mask shows the day as saved, its look-up finding the
# stamped times, status and remark.
first_start
end_without_saving
tm respawn-pane -k -t horalis -c "$work" "env PS1='READY> ' HISTFILE= bash --norc --noprofile -i"
wait_for "READY>"

# Half an hour ago (midnight at the earliest), so that the arrival is never in the future
# and the leave, now, never before it.
now=$(date +%H:%M)
minute=$((10#${now%%:*} * 60 + 10#${now##*:} - 30))
((minute >= 0)) || minute=0
arrival=$(printf '%02d:%02d' $((minute / 60)) $((minute % 60)))
# The day's status without --status: 0, on Saturday 7, on Sunday 9.
case $(date +%u) in
  6) status=7 ;;
  7) status=9 ;;
  *) status=0 ;;
esac
prompt="Passwort (5 Tastendrücke, Abbruch mit ESC) :"

# Runs a stamping command in the pane's shell, up to the prompt when it asks for the password.
# It waits for a mark the shell prints only once it runs the line (the line as typed reads
# MARK-$((n*1)), its output MARK-n): until then the screen may still show the last command's
# prompt, and keys typed then would reach the shell, not the new prompt.
run=0
stamp() {
  run=$((run + 1))
  keys -l "clear; echo MARK-\$(($run*1)); '$binary' $*; echo EXIT=\$?"
  keys Enter
  wait_for "MARK-$run"
}

stamp kommt "$arrival"
wait_for "$prompt"
keys -l "$default_password"
wait_for_exit 0
grep -qx "$(date +%Y-%m-%d) $arrival" "$work/horalis.stm" ||
  fail "horalis.stm does not hold today's arrival $arrival"
[ ! -e "$work/$(date +%Y.%m)" ] || fail "kommt wrote a month file"

stamp status
wait_for_exit 0
wait_for "$arrival"
expect_absent "$prompt"

stamp geht --bemerkung STEMPEL
wait_for "$prompt"
keys -l "$default_password"
wait_for_exit 0
[ ! -e "$work/horalis.stm" ] || fail "geht left the open arrival"
[ -s "$work/$(date +%Y.%m)" ] || fail "geht saved no month file"

# A second geht asks J/N on the terminal before it replaces the leave time; N keeps the day.
saved=$(md5sum <"$work/$(date +%Y.%m)")
stamp geht
wait_for "$prompt"
keys -l "$default_password"
deadline=$((SECONDS + 10))
until tm capture-pane -p -J -t horalis | grep -qF "(J/N)?"; do
  ((SECONDS < deadline)) || fail "the second geht did not ask"
  sleep 0.02
done
keys n Enter
wait_for_exit 1
[ "$(md5sum <"$work/$(date +%Y.%m)")" = "$saved" ] || fail "the answer N changed the month file"

# The program: the mask starts on today's date; moving onto the day field looks it up.
start
wait_for "Passwort    :"
keys -l "$default_password"
wait_for "KOMMTZEIT   :  $arrival"
keys Up
wait_for "BEMERKUNG   :  STEMPEL"
wait_for "KOMMTZEIT   :  $arrival"
wait_for "STATUS      :  $status"
expect_absent "Diese Datei ist nicht gespeichert"
end_without_saving
expect_terminal_restored
