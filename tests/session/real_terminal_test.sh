#!/usr/bin/env bash
# Runs the built program in a real terminal: tmux with an 80 x 25 window and LANG=C.UTF-8,
# in an empty directory. Each step waits for screen content with a deadline.
#
#   real_terminal_test.sh <path of the horalis binary> <case> [<binary printing to a file>
#                         [<path of horalis-export>]]
#
# The program runs with TERM=screen-256color, or with the TERM given in HORALIS_TEST_TERM.
# HORALIS_TEST_DEFAULT_PASSWORD is the build's default password, HORALIS_TEST_PRINTER its
# printer (CMake sets them).
set -euo pipefail

binary=$1
case_name=$2
file_printer_binary=${3:-}
export_binary=${4:-}
work=$(mktemp -d)
# A tmux server of this run alone, so that tests run in parallel.
socket="horalis-test-$$"
term=${HORALIS_TEST_TERM:-screen-256color}
# Shell commands run before the program (to leave the terminal in some mode).
before_start=""
# A redirection of the program's standard input or output.
redirect=""
# The program's arguments.
arguments=""
export LANG=C.UTF-8 LC_ALL=C.UTF-8
default_password="${HORALIS_TEST_DEFAULT_PASSWORD:?must hold the default password of the build}"
# A password one key off the default: its last character changed.
if [ "${default_password:4:1}" = 7 ]; then
  wrong_password="${default_password:0:4}8"
else
  wrong_password="${default_password:0:4}7"
fi

tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tm capture-pane -p -t horalis; }

fail() {
  echo "FAILED: $*" >&2
  echo "--- screen ---" >&2
  screen >&2 || true
  exit 1
}

# A test that needs programs this machine has not: skipped (exit 77), but failed under
# CI=true, where everything must run.
skip() {
  if [ "${CI:-}" = true ]; then
    echo "FAILED: $* (CI must run this test)" >&2
    exit 1
  fi
  echo "SKIPPED: $*" >&2
  exit 77
}

# True once a line of the screen matches the text with these grep options, within the
# seconds given.
screen_matches_within() {
  local options=$1 text=$2 deadline=$((SECONDS + $3))
  while ((SECONDS < deadline)); do
    screen | grep -q "$options" -- "$text" && return 0
    sleep 0.02
  done
  return 1
}

# Waits until the screen shows the text (a fixed string), for at most ten seconds or the
# seconds given.
wait_for() {
  screen_matches_within -F "$1" "${2:-10}" || fail "the screen never showed: $1"
}

# Waits until the shell reports this exit code of the program, and no other; within the
# seconds given, or ten.
wait_for_exit() {
  wait_for "EXIT=" "${2:-10}"
  screen | grep -qx -- "EXIT=$1" || fail "the exit code is not $1"
}

# Waits until a file in the working directory is there and not empty, for at most ten
# seconds.
wait_for_file() {
  local deadline=$((SECONDS + 10))
  until [ -s "$work/$1" ]; do
    ((SECONDS < deadline)) || fail "the file $1 never came"
    sleep 0.02
  done
}

expect_absent() {
  screen | grep -qF -- "$1" && fail "the screen still shows: $1"
  return 0
}

# Starts the program; the shell behind it reports the exit code and keeps the pane open.
# A later start replaces the pane's program, so that the one tmux server serves throughout.
start() {
  # After the program the shell reports its exit code and whether the terminal is back in
  # canonical mode with echo and flow control ("TTY=ixon icanon iexten echo").
  local command="clear; $before_start env TERM=$term '$binary' $arguments $redirect; echo \"EXIT=\$?\";"
  command+=" echo TTY=\$(stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo|ixon|iexten)' | tr '\\n' ' ');"
  command+=" exec cat"
  if tm has-session -t horalis 2>/dev/null; then
    tm respawn-pane -k -t horalis -c "$work" "$command"
  else
    tm new-session -d -s horalis -x 80 -y 25 -c "$work" "$command"
    tm set-option -g escape-time 0
  fi
}

keys() { tm send-keys -t horalis "$@"; }

# The program in this test's pane: other tests run the same binary at the same time, so
# only the processes of the pane's session count.
program_pid() {
  pgrep -n -s "$(tm display-message -p -t horalis '#{pane_pid}')" -f "^$binary\$" || true
}

# After the program: the shell line is there, the terminal has left the alternate screen and
# shows the cursor again.
# Nothing of the program is left on the screen, with or without an alternate screen: only
# the shell's lines and the program's report on stderr, all in the terminal's own colours.
expect_terminal_restored() {
  wait_for "TTY=ixon icanon iexten echo"
  [ "$(tm display-message -p -t horalis '#{alternate_on}')" = 0 ] ||
    fail "the terminal was left on the alternate screen"
  [ "$(tm display-message -p -t horalis '#{cursor_flag}')" = 1 ] ||
    fail "the cursor was left hidden"
  local leftover
  leftover=$(tm capture-pane -p -J -t horalis | grep -vE '^(EXIT=|TTY=|horalis: |$)' || true)
  [ -z "$leftover" ] || fail "the program left this on the screen: $leftover"
  tm capture-pane -p -e -J -t horalis | sed -E 's/\x1b\[(0|39|49|39;49)?m//g' | grep -q $'\x1b' &&
    fail "the screen was left in colours of the program"
  [ "$(tm display-message -p -t horalis '#{cursor_y}')" -le 4 ] ||
    fail "the shell's prompt is not at the top of the screen"
  return 0
}

# A second start in the same directory, in a window of its own, with these arguments: it
# ends at once with exit code 1 and says why.
expect_second_instance_refused() {
  tm new-window -d -t horalis -n second -c "$work" \
    "env TERM=screen-256color '$binary' $* 2>&1; echo \"SECOND=\$?\"; exec cat"
  local deadline=$((SECONDS + 10))
  until tm capture-pane -p -t horalis:second | grep -qF "SECOND=1"; do
    ((SECONDS < deadline)) || fail "the second instance did not end"
    sleep 0.02
  done
  tm capture-pane -p -t horalis:second | grep -qF "läuft in diesem Verzeichnis bereits" ||
    fail "the second instance did not say why"
}

# From the main mask: the month printout (F5, item 6) of this month, started.
start_month_printout() {
  keys F5
  wait_for "DRUCKERAUSGABE  :"
  keys Down Down Down Down Down Enter
  wait_for "Welcher Monat soll ausgegeben werden    :    $(date +%m.%Y)"
  keys Enter
}

# The month printout up to the key it waits for at its end.
print_this_month() {
  start_month_printout
  wait_for "Weiter mit Tastendruck"
}

# The first start: the offered default password is kept and typed at the question.
first_start() {
  start
  wait_for "Bitte erstellen Sie Ihr Passwort        :    $default_password"
  keys Enter
  wait_for "Passwort    :"
  wait_for "5 Tastendrücke erforderlich !"
  keys -l "$default_password"
  wait_for "KOMMTZEIT   :  07:00"
}

# From the month field, where the mask starts, down to the first remark line.
to_remark_line() {
  keys Down Down Down Down Down
  wait_for "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !"
}

# From the password question: the password, then "abc" typed into the first remark line.
log_in_and_type_remark() {
  wait_for "Passwort    :"
  keys -l "$default_password"
  wait_for "KOMMTZEIT   :  07:00"
  to_remark_line
  keys -l abc
  wait_for "BEMERKUNG   :  ABC"
}

# The whole mask is on the alternate screen (the terminals of the tests have one); the
# message says when.
expect_whole_mask() {
  local text
  for text in "H O R A L I S" "F10ENDE" "KOMMTZEIT   :  07:00" "╔══════" "Hier kann eine kurze Anmerkung"; do
    screen | grep -qF -- "$text" || fail "$1 the screen lacks: $text"
  done
  [ "$(tm display-message -p -t horalis '#{alternate_on}')" = 1 ] ||
    fail "$1 the program is not on the alternate screen"
}

# F10, N: the program ends without saving what the mask holds, with exit code 0.
end_without_saving() {
  keys F10
  wait_for "Sichern ?  J/N"
  keys n
  wait_for_exit 0
}

# A whole day typed on the numeric keypad: month, year, both times, status, a remark of
# the keypad's signs, keypad Enter to the next line; then a period prompt.
type_on_keypad() {
  # A first start with a password of keypad digits, created and typed on the keypad.
  start
  wait_for "Bitte erstellen Sie Ihr Passwort        :    $default_password"
  keys KP1 KP2 KP3 KP4 KP5
  wait_for "Bitte erstellen Sie Ihr Passwort        :    12345"
  keys KPEnter
  wait_for "5 Tastendrücke erforderlich !"
  keys KP1 KP2 KP3 KP4 KP5
  wait_for "KOMMTZEIT   :  07:00"
  keys KP0 KP4
  wait_for "MONAT       :  04"
  keys KP1 KP9 KP9 KP5
  wait_for "JAHR        :  1995"
  keys KP0 KP7 KP4 KP5
  wait_for "KOMMTZEIT   :  07:45"
  keys KP1 KP6 KP3 KP0
  wait_for "GEHTZEIT    :  16:30"
  keys KP1
  wait_for "STATUS      :  1"
  keys KP+ KP- KP* KP/ KP.
  wait_for "BEMERKUNG   :  +-*/."
  keys KPEnter
  wait_for "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !"
  [ "$(tm display-message -p -t horalis '#{cursor_y}')" = 16 ] || fail "keypad Enter did not move on"
  keys F5
  wait_for "BILDSCHIRMAUSGABE  :"
  keys KPEnter
  wait_for "Welcher Monat soll ausgegeben werden    :    "
  keys KP0 KP2
  wait_for "Welcher Monat soll ausgegeben werden    :    02."
  keys Escape
  wait_for "BEMERKUNG   :  +-*/."
  end_without_saving
}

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

case "$case_name" in
  first-start)
    first_start
    screen | grep -qF "H O R A L I S" || fail "no header"
    screen | grep -qF "V 1.3" || fail "no version"
    screen | grep -qF "TAG         :  $(date +%d)" || fail "not today's day"
    screen | grep -qF "JAHR        :  $(date +%Y)" || fail "not today's year"
    screen | grep -qF "GEHTZEIT    :  15:12" || fail "no leave time"
    screen | grep -qF "ÜBERSTUNDEN :" || fail "no overtime label"
    screen | grep -qF "F1MASKEF2SICHERNF3HILFEF4NOTIZF5AUSGABEF6PARAF7LÖSCHENF8KONTO  F9       F10ENDE" ||
      fail "no key bar"
    screen | grep -qF "╔══════" || fail "no frame"
    keys F10 n
    wait_for_exit 0
    expect_terminal_restored
    [ "$(stat -c %s "$work/horalis.par")" = 6318 ] || fail "horalis.par is not 6318 bytes"
    [ "$(stat -c %s "$work/horalis1.dat")" = 14 ] || fail "horalis1.dat is not 14 bytes"
    [ "$(stat -c %a "$work/horalis.par")" = 600 ] || fail "horalis.par is not private"
    ;;
  wrong-password)
    first_start
    keys F10 n
    wait_for_exit 0
    start
    wait_for "Passwort    :"
    keys -l "$wrong_password"
    wait_for "PASSWORTSCHUTZ AKTIV !"
    wait_for_exit 0
    expect_terminal_restored
    ;;
  esc-at-password)
    first_start
    keys F10 n
    wait_for_exit 0
    start
    wait_for "Passwort    :"
    keys Escape
    wait_for_exit 0
    expect_terminal_restored
    ;;
  function-keys)
    # The keys as tmux sends them, whatever the program's TERM says it has.
    first_start
    keys F5
    wait_for "BILDSCHIRMAUSGABE  :"
    keys Escape
    wait_for "KOMMTZEIT   :  07:00"
    expect_absent "BILDSCHIRMAUSGABE"
    keys F3
    wait_for "Dieses Programm dient der Stunden-Erfassung,"
    keys PageDown
    wait_for "Tastenbeschreibungen :"
    expect_absent "Dieses Programm dient der Stunden-Erfassung,"
    keys PageUp
    wait_for "Dieses Programm dient der Stunden-Erfassung,"
    keys Escape
    wait_for "KOMMTZEIT   :  07:00"
    keys F10 n
    wait_for_exit 0
    expect_terminal_restored
    ;;
  typing)
    first_start
    keys 0 4
    wait_for "MONAT       :  04"
    keys -l 1995
    keys -l 0745
    wait_for "KOMMTZEIT   :  07:45"
    keys -l 1630
    wait_for "GEHTZEIT    :  16:30"
    wait_for "0 Normaler Tag      C halber T.Urlaub ohne Pause"
    wait_for "A Vor 07:00"
    keys 1
    wait_for "STATUS      :  1"
    wait_for "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !"
    expect_absent "Normaler Tag"
    keys -l "hallo welt"
    wait_for "BEMERKUNG   :  HALLO WELT"
    screen | grep -qF "JAHR        :  1995" || fail "the year was not typed"
    keys F3
    wait_for "Dieses Programm dient der Stunden-Erfassung,"
    wait_for "STANDARDPASSWORT = $default_password"
    keys PageDown
    wait_for "Tastenbeschreibungen :"
    keys Escape
    wait_for "BEMERKUNG   :  HALLO WELT"
    expect_absent "Tastenbeschreibungen"
    end_without_saving
    expect_terminal_restored
    ;;
  account)
    # F8 on the mask: a booking added and deleted again, a year back, and Esc gives the mask
    # back with what was typed into it.
    first_start
    to_remark_line
    keys -l "vor dem konto"
    wait_for "BEMERKUNG   :  VOR DEM KONTO"
    year=$(date +%Y)
    today=$(date +%d.%m.%Y)
    keys F8
    wait_for "ARBEITSZEITKONTO $year"
    wait_for "ESCZURÜCK"
    expect_absent "BEMERKUNG"
    keys F2
    wait_for "Keine Buchungen."
    keys F2
    wait_for "Datum: $today      Art: 2 1=Übertrag"
    keys Enter Enter
    keys -l "1,5"
    keys Enter
    keys -l "test"
    keys Enter
    wait_for "$today  KORREKTUR      1.500  TEST"
    [ "$(cat "$work/horalis.kto")" = "$(date +%Y-%m-%d);KORREKTUR;1.5;TEST" ] ||
      fail "horalis.kto does not hold the booking: $(cat -v "$work/horalis.kto")"
    keys F7
    wait_for "Löschen ?  J/N"
    keys j
    wait_for "Keine Buchungen."
    [ -e "$work/horalis.kto" ] && [ ! -s "$work/horalis.kto" ] ||
      fail "horalis.kto still holds: $(cat -v "$work/horalis.kto")"
    keys Escape
    wait_for "ARBEITSZEITKONTO $year"
    keys PageUp
    wait_for "ARBEITSZEITKONTO $((year - 1))"
    wait_for "Übertrag aus $((year - 2))"
    keys Escape
    wait_for "BEMERKUNG   :  VOR DEM KONTO"
    wait_for "F8KONTO"
    expect_absent "ARBEITSZEITKONTO"
    end_without_saving
    expect_terminal_restored
    ;;
  account-check)
    # F8 on the mask with Bavaria set: the year's holidays (F7), and the check (F8) of a day
    # of 10.5 hours saved today, for the year and for this month (F4).
    printf 'bundesland=BY\n' > "$work/horalis.cfg"
    first_start
    keys Down Down
    keys -l 0600
    wait_for "KOMMTZEIT   :  06:00"
    keys -l 1730
    wait_for "GEHTZEIT    :  17:30"
    keys F2
    wait_for_file "$(date +%Y.%m)"
    year=$(date +%Y)
    today=$(date +%d.%m.%Y)
    weekdays=(Mo Di Mi Do Fr Sa So)
    new_year=${weekdays[$(($(date -d "$year-01-01" +%u) - 1))]}
    keys F8
    wait_for "ARBEITSZEITKONTO $year"
    wait_for "F7FEIERTAGE F8PRÜFUNG ESCZURÜCK"
    keys F7
    wait_for "FEIERTAGE $year (BY)"
    wait_for "01.01.$year  $new_year  Neujahr"
    wait_for "03.10.$year"
    wait_for "F2STATUS B F3HILFE"
    keys Escape
    wait_for "ARBEITSZEITKONTO $year"
    keys F8
    wait_for "PRÜFUNG ARBEITSZEITGESETZ $year"
    wait_for "DATUM       REGEL        BEFUND"
    keys F4
    wait_for "PRÜFUNG ARBEITSZEITGESETZ $(date +%m.%Y)"
    wait_for "$today  §3"
    wait_for "F4JAHR"
    keys Escape
    wait_for "ARBEITSZEITKONTO $year"
    keys Escape
    wait_for "F8KONTO"
    expect_absent "ARBEITSZEITKONTO"
    end_without_saving
    expect_terminal_restored
    ;;
  print-month)
    # This build prints to the file drucker.txt in the working directory.
    binary=$file_printer_binary
    first_start
    keys F2
    print_this_month
    keys Enter
    wait_for "KOMMTZEIT   :  07:00"
    keys F10 n
    wait_for_exit 0
    printed=$(cat -v "$work/drucker.txt")
    case "$printed" in
      "^G^G"*) ;;
      *) fail "the printout does not begin with the two BEL of the readiness probe" ;;
    esac
    grep -qF "STUNDENUEBERSICHT $(date +%m.%Y)" "$work/drucker.txt" || fail "no head printed"
    grep -qF "$(date +%d)   07:00  15:12" "$work/drucker.txt" || fail "the saved day was not printed"
    grep -q $'\f' "$work/drucker.txt" || fail "no form feed"
    ;;
  printer-environment)
    # HORALIS_PRINTER overrides the build's printer: once a file, once a
    # command. Both receive the same printout, the file after the two BEL of the readiness
    # check, the command without them; nothing the command writes reaches the screen.
    print_month_and_quit() {
      print_this_month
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
    ;;
  printer-fails)
    # A print command that takes the printout and fails at its end, as with a print server
    # that is down: the program says so and goes on, with what was typed into the mask.
    before_start="export HORALIS_PRINTER='|cat > /dev/null; exit 1';"
    first_start
    keys F2
    to_remark_line
    keys -l "nicht gesichert"
    wait_for "BEMERKUNG   :  NICHT GESICHERT"
    print_this_month
    wait_for "Druckausgabe fehlgeschlagen !"
    keys Enter
    wait_for "BEMERKUNG   :  NICHT GESICHERT"
    wait_for "F10ENDE"
    expect_absent "Druckausgabe"
    keys F10
    wait_for "Sichern ?  J/N"
    keys j
    wait_for_exit 0
    expect_terminal_restored
    grep -qF "NICHT GESICHERT" "$work/$(date +%Y.%m)" || fail "what was typed was not saved"
    ;;
  printer-signal)
    # SIGTERM while the program waits for a print command that does not end: the printout
    # and the program end at once (the printer's own wait is five seconds), the print job
    # with them.
    before_start="export HORALIS_PRINTER='|cat > /dev/null; echo \$\$ > job.pid; exec sleep 1000';"
    first_start
    keys F2
    start_month_printout
    # The command has read the whole printout: the program waits for its end.
    wait_for_file job.pid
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
    ;;
  printer-missing)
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
    keys Escape
    wait_for "KOMMTZEIT   :  07:00"
    keys F10 n
    wait_for_exit 0
    ;;
  file-error)
    first_start
    keys F10 n
    wait_for_exit 0
    rm "$work/horalis1.dat"
    start
    wait_for_exit 1
    screen | grep -qF 'E/A-Fehler 2 beim Öffnen von "horalis1.dat"' || fail "no I/O report"
    expect_terminal_restored
    [ ! -e "$work/horalis1.dat" ] || fail "the missing file was created"
    ;;
  file-size-limit)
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
    ls "$work" | grep -qE '^[0-9]{4}\.[0-9]{2}$' && fail "a month file was written"
    ;;
  signal-*)
    # The signal arrives while the main mask, the parameter screen or a report waits.
    signal=${case_name#signal-}
    place=${signal#*-}
    signal=${signal%%-*}
    first_start
    keys -l 0745
    case "$place" in
      mask) ;;
      parameters) keys F6; wait_for "Stunden pro Tag      : 7.20" ;;
      report) keys F5; wait_for "BILDSCHIRMAUSGABE  :"; keys Enter; wait_for "Welcher Monat" ;;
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
    ls -A "$work" | grep -q '^\.horalis-' && fail "a temporary file was left"
    ;;
  second-instance)
    first_start
    expect_second_instance_refused
    before=$(ls -l --time-style=full-iso "$work")
    pid=$(program_pid)
    kill -KILL "$pid"
    wait_for "EXIT=137"  # killed: the line stands among what the program left
    [ "$(ls -l --time-style=full-iso "$work")" = "$before" ] || fail "files changed"
    start
    wait_for "Passwort    :"
    keys -l "$default_password"
    wait_for "KOMMTZEIT   :  07:00"
    keys F10 n
    wait_for_exit 0
    ;;
  directory-option)
    # -C: the files and the lock are those of the directory named, the working directory
    # stays as it was.
    mkdir "$work/daten"
    arguments="-C daten"
    first_start
    [ -s "$work/daten/horalis.par" ] || fail "horalis.par is not in the directory of -C"
    [ "$(ls -A "$work")" = daten ] || fail "files in the working directory: $(ls -A "$work")"
    expect_second_instance_refused -C daten
    keys F10 n
    wait_for_exit 0
    expect_terminal_restored
    [ -s "$work/daten/horalis1.dat" ] || fail "horalis1.dat is not in the directory of -C"
    ;;
  stdout-redirected | stdin-redirected)
    # Without a terminal on both sides the screen cannot be drawn nor the password typed
    # without echo: the program refuses to start and leaves the terminal as it was.
    case "$case_name" in
      stdout-redirected)
        redirect="> out.txt"
        stream=Standardausgabe
        ;;
      stdin-redirected)
        redirect="< /dev/null"
        stream=Standardeingabe
        ;;
    esac
    start
    wait_for_exit 1
    # The message is longer than a line: read the screen with wrapped lines joined.
    tm capture-pane -p -J -t horalis | grep -qxF "horalis: Die $stream ist kein Terminal. HORALIS braucht ein Terminal für Bildschirm und Tastatur; bitte ohne Umleitung starten." ||
      fail "no clear message"
    expect_absent "Passwort"
    expect_terminal_restored
    if [ "$case_name" = stdout-redirected ]; then
      [ -e "$work/out.txt" ] || fail "the redirection did not happen"
      grep -q "Passwort" "$work/out.txt" && fail "the password prompt went to the file"
      [ ! -s "$work/out.txt" ] || fail "the program wrote to its standard output: $(cat -v "$work/out.txt")"
    fi
    [ ! -e "$work/horalis.par" ] || fail "the program created its files"
    ;;
  small-terminal)
    first_start
    tm resize-window -t horalis -x 60 -y 20
    wait_for "80 x 25"
    expect_absent "KOMMTZEIT"
    tm resize-window -t horalis -x 80 -y 25
    wait_for "KOMMTZEIT   :  07:00"
    wait_for "F10ENDE"
    keys F10 n
    wait_for_exit 0
    ;;
  keypad)
    type_on_keypad
    ;;
  keypad-application)
    # A terminal that another program left with its keypad in application mode sends
    # ESC O p ... for the keypad; those are digits too.
    before_start="printf '\\033=';"
    type_on_keypad
    ;;
  alt-chords)
    first_start
    to_remark_line
    keys -l abc
    wait_for "BEMERKUNG   :  ABC"
    # An Alt chord, Ctrl-Left, Shift-Tab and Ctrl-F5 have no effect but to put the cursor
    # back on the field's first cell; none of them is Esc, and none types text.
    keys C-Left BTab C-F5 M-x
    keys z
    wait_for "BEMERKUNG   :  ZBC"
    screen | grep -qF "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !" ||
      fail "Alt-x left the remark line"
    expect_absent "XZ"
    expect_absent "~"
    keys F3
    wait_for "Dieses Programm dient der Stunden-Erfassung,"
    keys M-v
    keys PageDown
    wait_for "Tastenbeschreibungen :"
    keys Escape
    wait_for "BEMERKUNG   :  ZBC"
    expect_absent "Tastenbeschreibungen"
    keys F10 n
    wait_for_exit 0
    # At the password question Alt-7 is one more extended key: it counts twice.
    start
    wait_for "Passwort    :"
    keys M-7
    wait_for "Passwort    :    **"
    keys -l "${default_password:0:3}"
    wait_for "PASSWORTSCHUTZ AKTIV !"
    wait_for_exit 0
    expect_terminal_restored
    ;;
  flow-control)
    first_start
    to_remark_line
    # Ctrl-S and Ctrl-Q are characters: nothing freezes, every key is seen at once.
    keys C-s
    keys -l ab
    wait_for "BEMERKUNG   :  ‼AB"
    keys C-q C-v C-o
    wait_for "BEMERKUNG   :  ‼AB◄▬☼"
    end_without_saving
    expect_terminal_restored
    ;;
  pasted-glyphs)
    first_start
    to_remark_line
    # Glyphs that share their byte with a control code are typed; € has no byte.
    tm set-buffer -b glyphs "x•♪ä€◘○←y"
    tm paste-buffer -b glyphs -t horalis
    wait_for "BEMERKUNG   :  X•♪Ä◘○←Y"  # letters in capitals, the umlaut too
    screen | grep -qF "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !" ||
      fail "a pasted glyph left the remark line"
    keys F10 n
    wait_for_exit 0
    ;;
  suspend)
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
    ;;
  suspend-orphaned)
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
    ;;
  special-files)
    # A FIFO where today's month file should be: named on the screen, no hang; a signal
    # still ends the program in order.
    first_start
    keys F10 n
    wait_for_exit 0
    month="$(date +%Y.%m)"
    mkfifo "$work/$month"
    start
    wait_for "Passwort    :"
    keys -l "$default_password"
    wait_for "Die Datei $month ist nicht lesbar !"
    pid=$(program_pid)
    kill -TERM "$pid"
    wait_for_exit 143
    expect_terminal_restored
    [ -p "$work/$month" ] || fail "the FIFO was replaced"
    # A FIFO as the last-times file: the I/O report at once.
    rm "$work/$month" "$work/horalis1.dat"
    mkfifo "$work/horalis1.dat"
    start
    wait_for_exit 1
    screen | grep -qF 'E/A-Fehler 6 beim Öffnen von "horalis1.dat"' || fail "no I/O report"
    expect_terminal_restored
    ;;
  export-password)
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
    ;;
  helpers)
    # Sourced by another test for the functions above: nothing runs here.
    return 0
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "passed: $case_name"
